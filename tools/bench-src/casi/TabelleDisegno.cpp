// Checking the large drawing, and applying the layer manager to it.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

void Ripeti(const QString& giro)
{
    Recita("open " + DisegnoGrande() + "\n" + giro.repeated(5));
}

const Casi casi{
    {.Nome = "check-drawing",
     .Esegui = [] { Ripeti("menu Verifica disegno\n" + Misurato("press Ok") + "key Esc\n"); },
     .Tempo = {1.0 / 8, G}},
    {.Nome = "apply-layers", .Esegui = [] { Ripeti("command 500\n" + Misurato("press OK")); }, .Tempo = {1.0 / 8, G}},
};

} // namespace
} // namespace korvine::banco
