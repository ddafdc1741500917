// Importing 50,000 points from a DXF drawing, each named and given its height by a text beside it.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

// Writes an entity only as far as its position; for a text the caller must add the height and the
// string.
void Gruppi(std::ostream& uscita, const char* tipo, const char* layer, double x, double y)
{
    uscita << "0\n" << tipo << "\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n30\n0\n";
}

void ImportaPuntiETesti()
{
    const QString file = Ingresso("punti-testi.dxf", [](std::ostream& uscita) {
        // With the default six digits, northings 4 m apart would be written alike and the points
        // would fall together.
        uscita.precision(12);
        uscita << "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 50'000; ++i) {
            // A grid of 250 columns and 200 rows, 4 m apart; the integer division gives the row.
            // Point 251 lands at 500004, 5000004, with its name half a metre to the right and its
            // height half a metre below.
            const double x = 500'000 + i % 250 * 4.0, y = 5'000'000 + i / 250 * 4.0;
            Gruppi(uscita, "POINT", "PUNTI", x, y);
            Gruppi(uscita, "TEXT", "NOMI", x + 0.5, y);
            uscita << "40\n0.5\n1\nP" << i << '\n';
            Gruppi(uscita, "TEXT", "Q_1", x, y - 0.5);
            uscita << "40\n0.5\n1\n" << 100 + i % 37 << ".25\n";
        }
        uscita << "0\nENDSEC\n0\nEOF\n";
    });
    // Choosing the file is left out of the measure; only the press on Importa is timed.
    Recita("menu IMPORTA DA FILE DXF > DXF CON PUNTO, NUM, NOTA, QUOTA\nset DxfMantieniDati 1\npress Sfoglia\nfile " +
           file + "\n" + Misurato("press Importa") + "press Ok\n");
}

const Casi casi{{.Nome = "dxf-points-import", .Esegui = ImportaPuntiETesti, .Tempo = {1, G}}};

} // namespace
} // namespace korvine::banco
