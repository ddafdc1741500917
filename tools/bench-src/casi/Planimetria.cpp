// The plan and the point checks of a job of 100,000 points.
#include "bench-src/Banco.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"

namespace korvine::banco {
namespace {

constexpr int NumeroPunti = 100'000;

void RiempiLavoro()
{
    // Both tables are emptied first, so that points and outlines already in the job don't add to
    // the measured work.
    Esigi(PuntiDelLavoro().Svuota());
    Esigi(ContorniDelLavoro().Svuota());
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    // A grid of 400 columns and 250 rows. The integer division gives the row: i = 401 is column 1,
    // row 1, at (500007.503, 5000008.007).
    for (int i = 0; i < NumeroPunti; ++i)
        lotto->AggiungiPunto(
            {.Nome = lotto->NuovoNomePunto(),
             .Posizione = {500000 + i % 400 * 7.503, 5000000 + i / 400 * 8.007, 80 + i % 977 * 0.013}});
    Esigi(lotto->Salva());
}

void ControllaLavoro()
{
    Tabella punti;
    Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
    QStringList messaggi;
    ControllaPunti(punti, messaggi);
}

void Disegna()
{
    Recita(Passo(9001, RiempiLavoro) + QString("command 10201\n" + Misurato("press Ok")).repeated(3));
}

void Controlla()
{
    // The job is filled once, untimed. `Passo` ends its text with a line break, which is trimmed
    // here because `Misurato` ends the line itself.
    Recita(Passo(9001, RiempiLavoro) + Misurato(Passo(9002, ControllaLavoro).trimmed()).repeated(3));
}

const Casi casi{
    {.Nome = "plan-draw", .Esegui = Disegna, .Tempo = {1.0 / 8, G}},
    {.Nome = "points-check", .Esegui = Controlla, .Tempo = {1.0 / 2, G}},
};

} // namespace
} // namespace korvine::banco
