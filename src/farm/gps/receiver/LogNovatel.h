// The NovAtel logs that the program asks for: two full ones, and the abbreviated replies.
#pragma once

#include "farm/gps/receiver/ComandiRicevitore.h"
#include "farm/gps/receiver/Strumento.h"

#include <string_view>

namespace korvine {

/// A "#HEADING" line.
void DecodificaDirezione(std::string_view riga, TStrumento& strumento);
/// A "#BSLNXYZ" line. The first precise one, during a precise RTK fix, places the base for good.
void CalcolaBaseDaBaseline(std::string_view riga, TStrumento& strumento);

/// An abbreviated reply is a header line, and then a line with the body.
enum class RispostaGPS { Versione, Filtro, ModoFiltro, Dop, Ionosfera, Passate, Frequenza };

std::optional<RispostaGPS> RispostaAnnunciata(std::string_view riga);
void DecodificaRisposta(RispostaGPS risposta, std::string_view riga, TStrumento& strumento, CodaComandi& coda);

} // namespace korvine
