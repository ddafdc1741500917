// Moving the mouse over the large drawing during a command, with every snap mode on.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

void MuoviConOsnap()
{
    QString copione = "ini CAD.INI OSNAP LastOsnap 1,1,1,1,1,1,1,1,1,1\nopen " + DisegnoGrande() + "\n";
    copione += "command 1\ntype 501500,5001000\nmove 501400,5000900\n";
    for (int i = 0; i < 50; ++i)
        copione += Misurato(QString("move %1,%2").arg(500300 + i * 47).arg(5000200 + i * 31));
    Recita(copione);
}

const Casi casi{{.Nome = "snap-move", .Esegui = MuoviConOsnap, .Tempo = {1.0 / 500, G}}};

} // namespace
} // namespace korvine::banco
