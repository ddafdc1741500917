// Planting points where 300 rows cross 300 cross rows, 2 m apart: 90,000 points added to the job and drawn.
#include "bench-src/Banco.h"
#include "cad/core/Comandi.h"
#include "cad/entities/Linee.h"
#include "farm/jobs/Schedario.h"
#include "platform/Tentativi.h"

namespace korvine::banco {
namespace {

constexpr int Righe = 300;
constexpr double Passo = 2;

void PreparaCampo()
{
    // 300 rows at 2 m give a side of 600 m. The two points lie 1 m outside opposite corners.
    const double lato = Righe * Passo;
    Esigi(PuntiDelLavoro().Riscrivi(
        std::vector<PuntoLavoro>{{.Nome = "1", .Posizione = {500000 - 1, 5000000 - 1, 0}},
                                 {.Nome = "2", .Posizione = {500000 + lato + 1, 5000000 + lato + 1, 0}}}));
    for (int i = 0; i < Righe; ++i) {
        // Lines sit at half steps, from 1 m to 599 m, so each row meets each cross row inside both
        // segments: 300 x 300 crossings, none at an end.
        const double scarto = (i + 0.5) * Passo;
        CreaEntitaLinea({}, {500000, 5000000 + scarto, 0}, {500000 + lato, 5000000 + scarto, 0});
        CreaEntitaLinea({}, {500000 + scarto, 5000000, 0}, {500000 + scarto, 5000000 + lato, 0});
    }
}

void Incroci()
{
    RegistraComando({.Id = static_cast<Comando>(9101), .Avvia = PreparaCampo});
    // Only the press on SBCPuntiOk is timed. The field is prepared before the clock starts, and
    // the count of new points is checked after it has stopped.
    Recita("command 9101\nmenu DISEGNA PUNTI DI SESTO\nset CBCPuntiInters 1\nset CBCPuntiFineLin 0\n" +
           Misurato("press SBCPuntiOk") + "expect Creati 90000 nuovi punti\n");
}

const Casi casi{{.Nome = "layout-crossings", .Esegui = Incroci, .Tempo = {1.0 / 2, G}}};

} // namespace
} // namespace korvine::banco
