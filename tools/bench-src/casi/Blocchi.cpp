// Opening a drawing that is made of block references.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

/// 50,000 references to 200 blocks, each of a circle and four lines.
void ScriviBlocchi(std::ostream& dxf)
{
    dxf << "0\nSECTION\n2\nBLOCKS\n";
    for (int blocco = 0; blocco < 200; ++blocco) {
        dxf << "0\nBLOCK\n2\nB" << blocco << "\n0\nCIRCLE\n10\n0\n20\n0\n40\n" << 1 + blocco % 3 << '\n';
        for (int lato = 0; lato < 4; ++lato)
            dxf << "0\nLINE\n10\n0\n20\n0\n11\n" << lato - 2 << "\n21\n" << blocco % 5 << '\n';
        dxf << "0\nENDBLK\n";
    }
    dxf << "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 50000; ++i)
        dxf << "0\nINSERT\n2\nB" << i % 200 << "\n10\n"
            << 500000 + i % 250 * 12 << "\n20\n"
            << 5000000 + i / 250 * 10 << "\n50\n"
            << i % 360 << '\n';
    dxf << "0\nENDSEC\n0\nEOF\n";
}

void Apri()
{
    Recita(Misurato("open " + Ingresso("blocchi.dxf", ScriviBlocchi)).repeated(3));
}

const Casi casi{{.Nome = "open-blocks", .Esegui = Apri, .Tempo = {1.0 / 2, G}}};

} // namespace
} // namespace korvine::banco
