// Moving and deleting the whole large drawing, undoing that, and joining many segments.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

constexpr const char* Sposta = "command 201\ntype 0,0\ntype 5,5";
constexpr const char* Cancella = "command 122";

// Plays five rounds on one opened drawing. The undo ends both kinds of round, so the next one
// starts from the same drawing; `misuraAnnulla` only chooses whether the timing wraps the edit or
// the undo.
void Ripeti(const QString& disegno, const QString& passi, bool misuraAnnulla)
{
    const QString annulla = "command 120";
    const QString giro = misuraAnnulla ? passi + "\n" + Misurato(annulla) : Misurato(passi) + annulla + "\n";
    Recita("open " + disegno + "\n" + QString("command 398\n" + giro).repeated(5));
}

/// One zigzag of 10,000 lines, out of order.
void ScriviSegmenti(std::ostream& dxf)
{
    dxf << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 10000; ++i) {
        // 7919 shares no factor with 10000, so k takes each value from 0 to 9999 once: 0, 7919,
        // 5838 and so on. Another step must keep this, or lines would repeat and leave gaps in the
        // zigzag.
        const int k = i * 7919 % 10000;
        // Line k ends where line k + 1 starts: k = 0 runs from (500000, 5000000) to (500001,
        // 5000001), and k = 1 from there to (500000, 5000002).
        dxf << "0\nLINE\n8\n0\n10\n"
            << 500000 + k % 2 << "\n20\n"
            << 5000000 + k << "\n11\n"
            << 500000 + (k + 1) % 2 << "\n21\n"
            << 5000001 + k << "\n";
    }
    dxf << "0\nENDSEC\n0\nEOF\n";
}

void Unisci()
{
    Ripeti(Ingresso("segmenti.dxf", ScriviSegmenti), "command 214\nexpect UNISCI: 10000", false);
}

const Casi casi{
    {.Nome = "move-all", .Esegui = [] { Ripeti(DisegnoGrande(), Sposta, false); }, .Tempo = {1.0 / 4, G}},
    {.Nome = "move-undo", .Esegui = [] { Ripeti(DisegnoGrande(), Sposta, true); }, .Tempo = {1.0 / 4, G}},
    {.Nome = "delete-all", .Esegui = [] { Ripeti(DisegnoGrande(), Cancella, false); }, .Tempo = {1.0 / 4, G}},
    {.Nome = "delete-undo", .Esegui = [] { Ripeti(DisegnoGrande(), Cancella, true); }, .Tempo = {1.0 / 4, G}},
    {.Nome = "join", .Esegui = Unisci, .Tempo = {1.0 / 4, G}},
};

} // namespace
} // namespace korvine::banco
