// One more segment on the large drawing.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

template <int Comando>
void AggiungiSegmenti()
{
    // Opening the drawing, starting the command and giving the first point stay outside the
    // measures.
    QString copione = "open " + DisegnoGrande() + QString("\ncommand %1\ntype 500100,5000100\n").arg(Comando);
    // Nine measures, one for each segment. The end zigzags: i = 1 types 500400,5001600 and i = 2
    // types 500700,5000100, so the segments are long and cross the drawing.
    for (int i = 1; i <= 9; ++i)
        copione += Misurato(QString("type %1,%2").arg(500100 + i * 300).arg(5000100 + i % 2 * 1500));
    Recita(copione);
}

const Casi casi{
    {.Nome = "draw-line", .Esegui = AggiungiSegmenti<1>, .Tempo = {1.0 / 100, G}},
    {.Nome = "draw-polyline", .Esegui = AggiungiSegmenti<3>, .Tempo = {1.0 / 100, G}},
};

} // namespace
} // namespace korvine::banco
