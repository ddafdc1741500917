/*
 * Converts an angle by applying the user's zero, sense and unit, in opposite order for the two
 * directions.
 */
#include "geometry/ConvenzioneAngoli.h"

#include "geometry/Angoli.h"

namespace korvine {
namespace {

double RiportaDiUnGiro(double angolo)
{
    if (angolo < 0)
        angolo += AngoloGiro;
    return angolo >= AngoloGiro ? angolo - AngoloGiro : angolo;
}

} // namespace

double ConvertiAngolo(ConversioneAngolo modo, double angolo, const ConvenzioneAngoli& convenzione)
{
    const double senso = convenzione.SensoAngoli == 1 ? -1 : 1;
    const double zero = convenzione.DirezioneAngoli * AngoloRetto;
    if (modo == ConversioneAngolo::DaUtente) {
        const double radianti = zero + senso * angolo * convenzione.UnitaAngoli;
        // Rounding comes first: a full turn becomes 6.28318531, just above 2π, and wraps to about
        // 3e-9.
        return RiportaDiUnGiro(std::nearbyint(radianti * 1e8) / 1e8);
    }
    // With zero at north, clockwise degrees, east gives -(0 - π/2), hence 90.
    const double radianti = RiportaDiUnGiro(senso * (angolo - zero));
    return QuasiZero(radianti) ? 0 : radianti / convenzione.UnitaAngoli;
}

} // namespace korvine
