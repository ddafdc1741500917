// Turns the receiver's bytes into lines, and the lines into its state.
#pragma once

#include "farm/gps/receiver/LogNovatel.h"

namespace korvine {

class AnalizzatoreGPS {
public:
    /// Takes any bytes, in pieces of any size. False when they ended a line that failed its checksum.
    bool Elabora(std::string_view byte, TStrumento& strumento, CodaComandi& coda, Tick ora);
    /// After a gap in the stream, lest the halves of two sentences pass for one.
    void AbbandonaRiga() { m_riga.clear(); }

private:
    enum class TipoFrase { Altra, GSA, GSV };

    bool DecodificaRiga(std::string_view riga, TStrumento& strumento, CodaComandi& coda, Tick ora);
    /// None when the line is no log, no header of a reply and no awaited body; false for a log passed over, whose
    /// CRC or a number is wrong.
    std::optional<bool> DecodificaLog(std::string_view riga, TStrumento& strumento, CodaComandi& coda);
    /// False for a sentence passed over for a garbled number.
    bool DecodificaFrase(std::string_view frase, TStrumento& strumento, Tick ora);
    /// Whether a GSA sentence of that talker adds its satellites to those of the sentences just before it.
    bool SeguitoGSA(std::string_view talker);

    std::string m_riga;
    bool m_troppoLunga = false; ///< The line in progress outgrew any sentence; its end is awaited.
    TipoFrase m_ultimaFrase = TipoFrase::Altra;
    std::optional<RispostaGPS> m_rispostaAttesa;
    std::string m_talkerGSA;  ///< Of the GSA sentences just received, one after the other: "GP GL ".
    TabellaSatelliti m_ciclo; ///< Filled by consecutive GSV sentences, and published after the last.
};

} // namespace korvine
