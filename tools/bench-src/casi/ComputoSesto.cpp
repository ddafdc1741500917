// A count from the surveyed ends of 100 rows of 1000 m, a plant every metre: 100,100 plants and posts, computed and
// drawn, then stored with the plan and the two report files.
#include "bench-src/Banco.h"
#include "farm/fieldlayout/computo/ComputoLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "platform/Tentativi.h"

namespace korvine::banco {
namespace {

constexpr int File = 100;
constexpr double Lunghezza = 1000;
constexpr double Interfila = 3;

/// The starts along the west headland, then the ends back along the east one.
void PreparaEstremi()
{
    std::vector<PuntoLavoro> punti;
    for (int i = 0; i < 2 * File; ++i) {
        const int fila = i < File ? i : 2 * File - 1 - i;
        punti.push_back({.Nome = QString::number(i + 1),
                         .Posizione = {500000 + (i < File ? 0 : Lunghezza), 5000000 + fila * Interfila, 0}});
    }
    Esigi(PuntiDelLavoro().Riscrivi(punti));
}

CCompSesto Calcolato()
{
    const std::vector<CPalo> estremi = *EstremiLavoro();
    return CalcolaComputo(estremi, 0, static_cast<int>(estremi.size()) - 1, 1, 4, PrimoNumeroComputo(estremi));
}

void CalcolaEDisegna()
{
    const QString calcola = Passo(9201, [] { DisegnaComputo(Calcolato()); });
    const QString pulisci = Passo(9202, [] { EliminaEntitaMarcate(MarcaPlanimetria); });
    Recita(Passo(9203, PreparaEstremi) + (pulisci + Misurato(calcola.trimmed())).repeated(3));
}

void SalvaConPlanimetria()
{
    const QString memorizza = Passo(9204, [] { Esigi(SalvaComputoSesto(Calcolato())); });
    Recita((Passo(9203, PreparaEstremi) + Misurato(memorizza.trimmed())).repeated(3));
}

const Casi casi{
    {.Nome = "row-end-count-compute-draw", .Esegui = CalcolaEDisegna, .Tempo = {1.0 / 8, G}},
    {.Nome = "row-end-count-store-plan", .Esegui = SalvaConPlanimetria, .Tempo = {1.0 / 5, G}},
};

} // namespace
} // namespace korvine::banco
