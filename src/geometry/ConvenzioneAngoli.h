// The user's way of counting angles, and the conversion between it and the internal one.
#pragma once

namespace korvine {

struct ConvenzioneAngoli {
    double UnitaAngoli = 1;  ///< Radians in one unit of the user's.
    int DirezioneAngoli = 0; ///< The zero direction, in quarter turns counter-clockwise from east.
    int SensoAngoli = 0;     ///< 1 when angles grow clockwise.

    friend bool operator==(const ConvenzioneAngoli&, const ConvenzioneAngoli&) = default;
};

enum class ConversioneAngolo { DaUtente = 0, AUtente = 1 };

/// Converts between a user's value and internal radians, which it rounds to 8 decimals. At most one turn is added or
/// taken away, so a value further out of range stays out of it.
double ConvertiAngolo(ConversioneAngolo modo, double angolo, const ConvenzioneAngoli& convenzione);

} // namespace korvine
