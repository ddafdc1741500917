// The start-up, from the choice of the desktop mode to a main window that is ready for work.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

void Avvia()
{
    // The first measure counts from just before start-up, past the splash and the start-mode chooser.
    Recita(QString("time ") + EtichettaMisura + "\n");
}

const Casi casi{{.Nome = "start-desktop", .Esegui = Avvia, .Tempo = {1.0 / 8, G}, .Processi = 5}};

} // namespace
} // namespace korvine::banco
