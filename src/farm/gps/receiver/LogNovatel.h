// The NovAtel logs that the program asks for: two full ones, and the abbreviated replies.
#pragma once

#include "farm/gps/receiver/ComandiRicevitore.h"
#include "farm/gps/receiver/Strumento.h"

#include <string_view>

namespace korvine {

/// The CRC of a full log: eight lower-case hexadecimal digits of the 32-bit CRC that the receiver computes over
/// what lies between "#" and "*", which it writes after the "*".
std::string CalcolaCrcLog(std::string_view corpo);

/// Whether the line is a whole full log, its CRC right: one of a kind that the program does not read is passed over as
/// an unknown sentence is, and is no damage.
bool LogIntero(std::string_view riga);
/// A "#HEADING" line. False, and nothing stored, for a line whose CRC is wrong or one of whose numbers is garbled.
bool DecodificaDirezione(std::string_view riga, TStrumento& strumento);
/// A "#BSLNXYZ" line. The first precise one, during a precise RTK fix, places the base for good. False as above.
bool CalcolaBaseDaBaseline(std::string_view riga, TStrumento& strumento);

/// An abbreviated reply is a header line, and then a line with the body.
enum class RispostaGPS { Versione, Filtro, ModoFiltro, Dop, Ionosfera, Passate, Frequenza };

std::optional<RispostaGPS> RispostaAnnunciata(std::string_view riga);
void DecodificaRisposta(RispostaGPS risposta, std::string_view riga, TStrumento& strumento, CodaComandi& coda);

} // namespace korvine
