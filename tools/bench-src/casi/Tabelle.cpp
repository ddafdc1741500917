// Storing and reading the points of a large job.
#include "farm/jobs/Tabelle.h"

#include "bench-src/Banco.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "platform/Tentativi.h"

namespace korvine::banco {
namespace {

constexpr int NumeroPunti = 100'000;
// An odd number, so that the median is a time really in the middle: the third of five.
constexpr int Giri = 5;

std::vector<PuntoLavoro> PuntiDiProva()
{
    std::vector<PuntoLavoro> punti;
    // The names count from 1. The positions form 400 columns and 250 rows, while the heights
    // repeat after 977 points.
    for (int i = 0; i < NumeroPunti; ++i)
        punti.push_back({.Nome = QString::number(i + 1),
                         .Descrizione = "PIANTA",
                         .Posizione = {500000 + i % 400 * 2.503, 5000000 + i / 400 * 0.907, 80 + i % 977 * 0.013},
                         .Nota = "*",
                         .Gruppo = GruppoPunto::SestoAutomatico});
    return punti;
}

Schedario<PuntoLavoro> NuovaTabella()
{
    Programma.CartellaProgramma = KORVINE_PROGRAMMA "/";
    const QString file = FileDiLavoro("GRANDE.krw");
    Esigi(CreaTabellaDaStruttura(Struttura::Punti, file));
    return Schedario<PuntoLavoro>(file);
}

void Accoda()
{
    const std::vector<PuntoLavoro> punti = PuntiDiProva();
    // The capture is initialised before `Cronometra` is entered, so creating the table is not
    // timed and each round appends to a newly created one. The points are built once, ahead of the
    // rounds.
    for (int giro = 0; giro < Giri; ++giro)
        Cronometra([&, tabella = NuovaTabella()] { Esigi(tabella.Aggiungi(punti)); });
}

void Leggi()
{
    // One table is filled untimed and then read in all the rounds, so this also fails when
    // appending does.
    const auto tabella = NuovaTabella();
    Esigi(tabella.Aggiungi(PuntiDiProva()));
    for (int giro = 0; giro < Giri; ++giro)
        Cronometra([&] { Esigi(tabella.Leggi()); });
}

const Casi casi{
    {.Nome = "table-append", .Esegui = Accoda, .Tempo = {1.0 / 8, G}},
    {.Nome = "table-read", .Esegui = Leggi, .Tempo = {1.0 / 20, G}},
};

} // namespace
} // namespace korvine::banco
