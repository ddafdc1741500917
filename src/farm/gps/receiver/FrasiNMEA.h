// What each NMEA sentence says about the receiver. The fields come without the checksum, the identifier first.
#pragma once

#include "farm/gps/receiver/Campi.h"
#include "farm/gps/receiver/Strumento.h"

namespace korvine {

/// Two upper-case hexadecimal digits, for the text up to its "*".
std::string CalcolaChecksumNMEA(std::string_view frase);

void DecodificaGGA(const Campi& campi, TStrumento& strumento, Tick ora);
/// With `seguito` its satellites add to those of the sentence before, which was of another constellation.
void DecodificaGSA(const Campi& campi, TStrumento& strumento, bool seguito);
void DecodificaRMC(const Campi& campi, TStatoGPS& stato);
/// Adds the satellites that the sentence lists to those of its cycle.
void DecodificaGSV(const Campi& campi, Costellazione sistema, TabellaSatelliti& tabella);
void DecodificaGST(const Campi& campi, TPrecisione& precisione);
void DecodificaPMCAG(const Campi& campi, TStrumento& strumento);

} // namespace korvine
