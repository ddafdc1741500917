// Redrawing a view zoomed in on one letter of a drawing of long texts, each far larger than the view.
#include "bench-src/Banco.h"

#include <ostream>

namespace korvine::banco {
namespace {

/// 400 texts of 40 letters, 5 m high, in rows 10 m apart.
QString DisegnoTesti()
{
    return Ingresso("testi.dxf", [](std::ostream& file) {
        file << "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 400; ++i)
            file << "0\nTEXT\n8\nTESTI\n10\n"
                 << 500000 + i % 20 * 150 << "\n20\n"
                 << 5000000 + i / 20 * 10 << "\n40\n5\n1\nPALO DI TESTATA DELLA FILA NUMERO " << 100000 + i << "\n";
        file << "0\nENDSEC\n0\nEOF\n";
    });
}

void RidisegnaTesti()
{
    // Two views of 2 cm on a letter of the first text, which is then some 500,000 pixels high.
    const QString andata = Misurato("view 500001,5000001 500001.02,5000001.013");
    const QString ritorno = Misurato("view 500001.005,5000001.005 500001.025,5000001.018");
    Recita("open " + DisegnoTesti() + "\n" + QString(andata + ritorno).repeated(5));
}

const Casi casi{
    {.Nome = "redraw-magnified-texts", .Esegui = RidisegnaTesti, .Tempo = {1.0 / 80, G}},
};

} // namespace
} // namespace korvine::banco
