// Decoding what a satellite receiver sends.
#include "bench-src/Banco.h"
#include "farm/gps/receiver/AnalizzatoreGPS.h"
#include "farm/gps/receiver/FrasiNMEA.h"

namespace korvine::banco {
namespace {

/// Five sentences for each position.
void Decodifica(int posizioni)
{
    // The sentences of one position, framed and with their checksums, are joined before the clock
    // starts, so building them is not timed.
    std::string epoca;
    for (const std::string corpo :
         {"GPGGA,120000.00,4530.1234567,N,00915.7654321,E,4,12,0.8,100.0,M,47.0,M,1.2,0001",
          "GPGSA,A,3,02,05,12,17,24,29,,,,,,,1.8,0.9,1.5",
          "GPGSV,1,1,04,02,70,040,48,05,35,120,39,12,20,250,22,17,08,310,05",
          "GPRMC,120000.00,A,4530.1234567,N,00915.7654321,E,4.2,80.0,010224,,", "GPGST,120000.00,,,,,0.012,0.016,0.03"})
        epoca += '$' + corpo + '*' + CalcolaChecksumNMEA(corpo) + "\r\n";

    AnalizzatoreGPS analizzatore;
    TStrumento strumento;
    CodaComandi coda;
    // One analyser takes all the positions, so whatever it keeps from one to the next counts
    // towards the memory target. The time passed in moves by 50 ms, 20 positions a second, while
    // the text stays the same.
    Cronometra([&] {
        for (int i = 0; i < posizioni; ++i)
            analizzatore.Elabora(epoca, strumento, coda, i * 50ms);
    });
}

// gps-day decodes 1,728,000 positions, a whole day at that rate. It has a memory target and no
// time target.
const Casi casi{{.Nome = "gps-parse", .Esegui = [] { Decodifica(20'000); }, .Tempo = {1.0 / 10, G}, .Processi = 3},
                {.Nome = "gps-day", .Esegui = [] { Decodifica(24 * 3600 * 20); }, .MemoriaMB = 80}};

} // namespace
} // namespace korvine::banco
