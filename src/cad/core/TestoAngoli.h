// Angles as the user reads and types them. The caller applies the rotation of the UCS.
#pragma once

#include <QString>

#include <optional>

namespace korvine {

/// An internal angle in the user's unit, zero direction, sense and decimals, without a unit sign.
QString TestoAngolo(double angolo);

/// The internal angle that a typed value stands for; nothing when the text is not a number.
std::optional<double> LeggiAngolo(const QString& testo);

} // namespace korvine
