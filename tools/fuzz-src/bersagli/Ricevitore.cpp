// The bytes of a GPS receiver: NMEA sentences, logs and replies, in pieces of any size.
#include "Bersagli.h"
#include "farm/gps/receiver/AnalizzatoreGPS.h"
#include "farm/gps/receiver/FrasiNMEA.h"
#include "farm/gps/receiver/LogNovatel.h"

namespace korvine::fuzz {
namespace {

// Completes a sentence from its body. The checksum covers what lies between the dollar and the
// asterisk, so the body must contain neither sign.
std::string Frase(const std::string& corpo)
{
    return '$' + corpo + '*' + CalcolaChecksumNMEA(corpo) + "\r\n";
}

// The same for a log, which starts with a hash sign and carries a CRC in place of the checksum.
std::string Log(const std::string& corpo)
{
    return '#' + corpo + '*' + CalcolaCrcLog(corpo) + "\r\n";
}

/// Gives each sentence its right checksum and each log its right CRC, lest nearly every change stop at the check.
std::string ConChecksum(std::string_view byte)
{
    std::string esito;
    while (!byte.empty()) {
        // Without a line feed, find gives the largest value and min falls back to the last byte,
        // so the rest is taken whole. For "AB\nC" the pieces are 3 bytes and then 1. The loop
        // condition keeps size() - 1 from wrapping.
        const std::size_t fine = std::min(byte.find('\n'), byte.size() - 1) + 1;
        std::string_view riga = byte.substr(0, fine);
        byte.remove_prefix(fine);
        const std::size_t dollaro = riga.find_first_of("$#");
        const std::size_t asterisco = riga.rfind('*');
        // The asterisk must come after the opening sign, or the length computed for the body would
        // wrap around.
        if (dollaro != std::string_view::npos && asterisco != std::string_view::npos && asterisco > dollaro) {
            esito += riga.substr(0, dollaro);
            const std::string corpo(riga.substr(dollaro + 1, asterisco - dollaro - 1));
            // What followed the asterisk is dropped, and the new sentence ends in CR LF even if
            // the line had no line end.
            esito += riga[dollaro] == '$' ? Frase(corpo) : Log(corpo);
        } else {
            esito += riga;
        }
    }
    return esito;
}

/// The first byte chooses the receiver's model, the size of the pieces and whether checksums are mended.
void ProvaRicevitore(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    // Bit 0 mends the checksums, bits 1 and 2 pick the model, and the upper five set the piece
    // size. 0x41 gives mending, model GA1 and pieces of 1 + 8 * 4 = 33 bytes; the largest piece is
    // 125.
    const int scelta = std::uint8_t(byte[0]);
    const std::string_view resto(byte.data() + 1, std::size_t(byte.size() - 1));
    const std::string flusso = scelta & 1 ? ConChecksum(resto) : std::string(resto);
    const char* modelli[] = {"GA1", "GA3", "GB1", "GPS"};
    TStrumento strumento;
    strumento.Impostazioni.Modello = modelli[(scelta >> 1) & 3];
    CodaComandi coda;
    // One analyser takes the pieces of an input in order, since a sentence may be cut between two
    // calls. It is new for each input, so no half sentence is carried over.
    AnalizzatoreGPS analizzatore;
    const std::size_t pezzo = 1 + (scelta >> 3) * 4;
    // The byte offset serves as the time, so it rises with each piece and the same input always
    // runs the same way. The last piece may be shorter.
    for (std::size_t da = 0; da < flusso.size(); da += pezzo)
        (void)analizzatore.Elabora(std::string_view(flusso).substr(da, pezzo), strumento, coda, Tick(da));
}

std::vector<QByteArray> SemiRicevitore()
{
    const std::string nmea =
        Frase("GPGGA,120000.00,4530.0000,N,00915.0000,E,4,12,0.8,100.0,M,47.0,M,1.2,0001") +
        Frase("GNGSA,A,3,1,2,3,4,5,6,7,8,,,,,99.9,1.0,1.5") + Frase("GNGSA,A,3,65,66,,,,,,,,,,,99.9,1.0,1.5") +
        Frase("GPGSV,1,1,2,12,40,083,46,300,10,10,10,1") + Frase("GLGSV,1,1,1,70,05,200,") +
        Frase("GPRMC,1,A,,,,,10,0,010224,,") + Frase("GPGST,1,,,,,3,4,12") + Frase("PMCAG,902,a,b,c,d,e,61") +
        Frase("GPGGA,120001.00,3354.0000,S,01824.0000,E,1,08,1.1,20.0,M,30.0,M,,");
    const std::string novatel =
        "[COM1]<VERSION COM1 0 71.5\r\n<     1\r\n"
        "<   GPSCARD \"L12\" \"SN7\" \"BOARD\" \"3.0\" \"2.0\" \"2020/Jan/1\" \"10:00\"\r\n"
        "<PDPFILTER COM1 0\r\n<     ENABLE\r\n<PDPMODE COM1 0\r\n<     RELATIVE DYNAMIC\r\n"
        "<PSRDOP COM1 0\r\n<     1.9 1.7 1.0 1.3 0.8 5.0 10\r\n<CNOUPDATE COM1\r\n<     DEFAULT 20HZ\r\n" +
        Log("HEADINGA,COM1,0;SOL_COMPUTED,NARROW_INT,1.2,0.0,0.9,0.0,0.1,0.2,\"0\"") +
        Log("BSLNXYZA,COM1;SOL_COMPUTED,NARROW_INT,1.0,2.0,3.0,0.01,0.01,0.01,\"0\"");
    std::vector<QByteArray> semi;
    // The first three bytes feed GA1, GA3 and GB1 one byte at a time; the fourth feeds GA1 in
    // pieces of 33.
    for (const char scelta : {'\x01', '\x03', '\x05', '\x41'})
        semi.push_back(scelta + QByteArray::fromStdString(nmea + novatel));
    return semi;
}

const Bersagli bersagli{{.Nome = "ricevitore", .Prova = ProvaRicevitore, .Semi = SemiRicevitore}};

} // namespace
} // namespace korvine::fuzz
