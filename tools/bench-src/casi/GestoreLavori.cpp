// Opening the job manager on an archive of 2,000 jobs, sorted by technician.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

// Rewrites the table in place from its first record. A job is a blank flag byte, 40 bytes of name
// and 50 of technician, and the rest from byte 91 on is copied from the example. The header's
// count at byte 4 must match the 1,999 new jobs plus the example, which goes last. Technicians
// come out of order, 0, 37, 74, 10, so the sort has work to do.
constexpr const char* RiempiArchivio = R"(python
import os, struct
path = os.environ["KORVINE_HOME"] + "/Data/KRVWORK.DBW"
table = open(path, "rb").read()
start, size = struct.unpack_from("<HH", table, 8)
example = table[start:start + size]
jobs = [b" %-40s%-50s" % (b"CAMPO %d" % i, b"Tecnico %d" % (i * 37 % 101)) + example[91:] for i in range(1999)]
open(path, "wb").write(table[:4] + struct.pack("<I", 2000) + table[8:start] + b"".join(jobs) + example + b"\x1a")
end
ini Korvine.ini Varie ModoOrdinaLav 2
)";

void ApriGestore()
{
    Recita(RiempiArchivio + Misurato("menu IMPOSTA LAVORI\nvalue ElencoLavori 0,1=ESEMPIO1") + "press OkButton\n");
}

const Casi casi{{.Nome = "jobs-open", .Esegui = ApriGestore, .Tempo = {1.0 / 8, G}, .Processi = 3}};

} // namespace
} // namespace korvine::banco
