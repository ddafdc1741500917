// Importing a machine job file of 200,000 track points, from the watched folder as the job manager opens.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

// The track has 100 passes of 2,000 points, half a metre apart, with 6 m between passes like the
// width in the header: point 2001 is at 500000.500, 5000006.000. The cp1252 encoding writes the
// separator as a single byte. os.mkdir fails if the folder exists, so each run needs a fresh
// KORVINE_HOME.
constexpr const char* PreparaFile = R"(python
import os
folder = os.environ["KORVINE_HOME"] + "/Arrivi"
os.mkdir(folder)
with open(folder + "/GRANDE.DVW", "w", encoding="cp1252") as job:
    job.write("UTMZONE=32N\nWORKMOD=1\nWIDTHTOT=6.00F\n[POINTS]\n")
    for i in range(200000):
        job.write(f"PT={500000 + i % 2000 / 2:.3f}§{5000000 + i // 2000 * 6:.3f}§35.5§1§9§0.8§083000§0§0§{i // 2000}\n")
# Copied a minute ago: the watched folder takes only a file that stands still.
os.utime(folder + "/GRANDE.DVW", (0, os.path.getmtime(folder + "/GRANDE.DVW") - 60))
end
ini Korvine.ini IMPORTCARTELLA Status 1
ini Korvine.ini IMPORTCARTELLA Percorso ${KORVINE_HOME}/Arrivi
)";

void ImportaTraccia()
{
    // The measure covers opening the manager and checking that the imported job is listed; closing
    // it is not counted.
    Recita(PreparaFile + Misurato("menu IMPOSTA LAVORI\nvalue ElencoLavori 1,1=GRANDE") + "press OkButton\n");
}

const Casi casi{{.Nome = "jobs-import-track", .Esegui = ImportaTraccia, .Tempo = {1, G}, .Processi = 3}};

} // namespace
} // namespace korvine::banco
