// Selecting in the large drawing, until the highlights show.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

void RipetiSelezione(const QString& prepara, const QString& seleziona, const QString& attesa)
{
    // The check of the selection count stands outside the timing, yet still fails a round that
    // selected something else.
    const QString giro = prepara + "\n" + Misurato(seleziona) + "expect " + attesa + "\ncommand 399\n";
    Recita("open " + DisegnoGrande() + "\nview 499800,4999800 503200,5002200\n" + giro.repeated(5));
}

void Prendi()
{
    RipetiSelezione("move 501500,5001000", "click 501500,5001000", "Sel.:1");
}

void Finestra()
{
    // The first corner is clicked untimed; only the second click, which completes the window, is
    // measured. Both corners lie inside the view set above.
    RipetiSelezione("click 499880,4999880", "click 503120,5002120", "Sel.:200000");
}

const Casi casi{
    {.Nome = "select-pick", .Esegui = Prendi, .Tempo = {1.0 / 40, G}},
    {.Nome = "select-window", .Esegui = Finestra, .Tempo = {1.0 / 10, G}},
};

} // namespace
} // namespace korvine::banco
