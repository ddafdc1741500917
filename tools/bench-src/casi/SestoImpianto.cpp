// A planting layout of 100,000 plants on a field of 500 by 500 m: computed and drawn, stored with its plan, and
// written for the machine.
#include "bench-src/Banco.h"
#include "farm/fieldlayout/GuidaSesto.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/Sesto.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/Tentativi.h"

namespace korvine::banco {
namespace {

/// A square field at UTM coordinates, turned a little, and the layout's settings: 200 rows of 500 plants.
void PreparaCampo()
{
    Esigi(PuntiDelLavoro().Svuota());
    Esigi(ContorniDelLavoro().Svuota());
    // In radians, about 17 degrees. `p` turns field metres by it and then shifts them: p(500, 0)
    // is about (500477.67, 5000147.76).
    const double a = 0.3;
    const auto p = [a](double x, double y) {
        return Punto2D{500000 + x * std::cos(a) - y * std::sin(a), 5000000 + x * std::sin(a) + y * std::cos(a)};
    };
    const Punto2D angoli[] = {p(0, 0), p(500, 0), p(500, 500), p(0, 500)};
    std::vector<PuntoLavoro> punti;
    std::vector<SegmentoLavoro> lati;
    for (int i = 0; i < 4; ++i) {
        punti.push_back({.Nome = "C" + QString::number(i + 1), .Posizione = ConQuota(angoli[i], 0)});
        // Side i joins corner i to the next one. The remainder closes the outline: for i = 3 the
        // side runs from C4 back to C1. Names and positions must match those of the points.
        lati.push_back({.A = {punti.back().Nome, punti.back().Posizione},
                        .B = {"C" + QString::number((i + 1) % 4 + 1), ConQuota(angoli[(i + 1) % 4], 0)}});
    }
    Esigi(PuntiDelLavoro().Aggiungi(punti));
    Esigi(ContorniDelLavoro().Aggiungi(lati));
    // The start lies half a spacing inside the field: 1.25 to 498.75 in steps of 2.5 gives 200
    // rows, and 0.5 to 499.5 in steps of 1 gives 500 plants.
    Esigi(SalvaImpostazioniSesto({.DistanzaFile = "2.5",
                                  .DistanzaPali = "5",
                                  .DistanzaPiante = "1",
                                  .P1 = p(0.5, 1.25),
                                  .P2 = p(100, 1.25),
                                  .P3 = p(0.5, 100)}));
}

CCreaSesto Calcolato()
{
    // Works from the stored settings, so a script must play `PreparaCampo` before a step that
    // calls this.
    CCreaSesto sesto = SestoDaImpostazioni(LeggiImpostazioniSesto(), false);
    CalcolaSesto(sesto, false);
    return sesto;
}

void CalcolaEDisegna()
{
    const QString calcola = Passo(9102, [] {
        CCreaSesto sesto = SestoDaImpostazioni(LeggiImpostazioniSesto(), false);
        CalcolaSesto(sesto, true);
    });
    const QString pulisci = Passo(9106, [] { EliminaEntitaMarcate(MarcaPlanimetria); });
    // The marked entities are removed before each timing, and outside it, so that the three rounds
    // start with none left from the round before.
    Recita(Passo(9101, PreparaCampo) + (pulisci + Misurato(calcola.trimmed())).repeated(3));
}

void SalvaConPlanimetria()
{
    const QString memorizza = Passo(9103, [] {
        Esigi(SalvaPuntiSesto(Calcolato(), LeggiImpostazioniSesto()));
        DisegnaPlanimetria();
    });
    // The field is prepared anew in each round, unlike in the other cases: storing adds the plants
    // to the job, and `PreparaCampo` empties it again.
    Recita((Passo(9101, PreparaCampo) + Misurato(memorizza.trimmed())).repeated(3));
}

void EsportaPerGuida()
{
    // The text keeps its final line break here, because "press Si" follows it as a second line
    // within the same timing.
    const QString esporta = Passo(9104, [] { SalvaSestoPerGuida(FileDiLavoro("SESTO.DVW")); });
    // The layout is stored once, untimed, under a step number of its own; the three timed exports
    // then start from the same stored points and write the same file.
    Recita(Passo(9101, PreparaCampo) +
           Passo(9105, [] { Esigi(SalvaPuntiSesto(Calcolato(), LeggiImpostazioniSesto())); }) +
           Misurato(esporta + "press Si").repeated(3));
}

const Casi casi{
    {.Nome = "layout-compute-draw", .Esegui = CalcolaEDisegna, .Tempo = {1.0 / 8, G}},
    {.Nome = "layout-store-plan", .Esegui = SalvaConPlanimetria, .Tempo = {1.0 / 3, G}},
    {.Nome = "layout-export-machine", .Esegui = EsportaPerGuida, .Tempo = {1.0 / 2, G}},
};

} // namespace
} // namespace korvine::banco
