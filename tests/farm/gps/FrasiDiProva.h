// Sentences as a receiver would send them.
#pragma once

#include "farm/gps/receiver/FrasiNMEA.h"
#include "farm/gps/receiver/LogNovatel.h"

namespace korvine {

inline std::string FraseNMEA(const std::string& corpo)
{
    return '$' + corpo + '*' + CalcolaChecksumNMEA(corpo) + "\r\n";
}

/// A full log, "HEADINGA,COM1,0;SOL_COMPUTED,...", with its CRC.
inline std::string FraseLog(const std::string& corpo)
{
    return '#' + corpo + '*' + CalcolaCrcLog(corpo) + "\r\n";
}

inline std::string FraseGGA(const std::string& posizione, int qualita = 4)
{
    return FraseNMEA("GPGGA,120000.00," + posizione + ',' + std::to_string(qualita) + ",12,0.8,100.0,M,47.0,M,,");
}

/// A fix that many metres, roughly, east and north of 45°30' N 9° E, which lies on the meridian of zone 32.
inline std::string FixA(double est, double nord)
{
    return FraseGGA(Format("%.7f,N,%.7f,E", 4530 + nord / 1851.6, 900 + est / 1302).toStdString());
}

} // namespace korvine
