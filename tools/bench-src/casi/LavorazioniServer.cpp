// Downloading two machine tracks of 100,000 points each from the server, and importing them as one map job.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

const QString PreparaServer = QString(R"(run /usr/bin/python3 %1/server.py serve ${KORVINE_HOME}
run /usr/bin/python3 %1/server.py machines ${KORVINE_HOME} 100000
)")
                                  .arg(KORVINE_SCENARI_SERVER);

void ScaricaTracce()
{
    Recita(PreparaServer + "menu MACCHINE > DOWNLOAD LAVORAZIONI\nset CLBServer M1_x_B_20240501.TRK,0=1\n" +
           "set CLBServer M1_x_B_20240502.TRK,0=1\n" + Misurato("press Image3_1\nvalue ElencoLavori 1,1=M1_1") +
           "press OkButton\nwait 3500\n");
}

const Casi casi{{.Nome = "server-download-tracks", .Esegui = ScaricaTracce, .Tempo = {1.0 / 4, G}, .Processi = 3}};

} // namespace
} // namespace korvine::banco
