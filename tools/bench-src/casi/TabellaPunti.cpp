// Importing, opening, scrolling and renumbering a job of 100,000 points.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

/// Leaves the import window open, with the file chosen.
QString ScegliRilievo()
{
    const QString file = Ingresso("rilievo.txt", [](std::ostream& uscita) {
        uscita << "nome,est,nord,quota,codice\n";
        // Only whole numbers go through the stream, and the decimals are added as text: a double
        // of this size would be rounded to six digits. The first 400 points, the grid's southern
        // row, get code B and the others "palo"; i = 401 lies at (500005.125, 5000005.5).
        for (int i = 0; i < 100'000; ++i)
            uscita << i << ',' << 500'000 + i % 400 * 5 << ".125," << 5'000'000 + i / 400 * 5 << ".5," << 100 + i % 37
                   << ".25," << (i < 400 ? "B" : "palo") << '\n';
    });
    return "menu IMPORTA DA TRIMBLE SYSTEM - TXT\nset TXTBordiAutomatici 1\npress Sfoglia\nfile " + file + "\n";
}

QString Importato()
{
    return ScegliRilievo() + "press Importa\npress Ok\n";
}

void Importa()
{
    // Choosing the file and closing the final message stay outside the timing.
    Recita(ScegliRilievo() + Misurato("press Importa") + "press Ok\n");
}

void Apri()
{
    Recita(Importato() + QString(Misurato("command 10001") + "press Ok\n").repeated(3));
}

void Scorri()
{
    // The window is opened once, untimed. Each round gives two times, one for the jump to the end
    // and one for the jump back, so the median is taken over six.
    Recita(Importato() + "command 10001\n" +
           QString(Misurato("press NavUltimo") + Misurato("press NavPrimo")).repeated(3) + "press Ok\n");
}

void Rinumera()
{
    Recita(Importato() + "command 10001\npress ButtonRinumera\nset EditPrefisso P\n" + Misurato("press Rinumera") +
           "press Annulla\npress Ok\n");
}

const Casi casi{
    {.Nome = "points-import", .Esegui = Importa, .Tempo = {1, G}},
    {.Nome = "points-open", .Esegui = Apri, .Tempo = {1.0 / 8, G}},
    {.Nome = "points-scroll", .Esegui = Scorri},
    {.Nome = "points-renumber", .Esegui = Rinumera, .Tempo = {1.0 / 2, G}},
};

} // namespace
} // namespace korvine::banco
