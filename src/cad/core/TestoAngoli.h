// Angles as the user types them. The caller applies the rotation of the UCS.
#pragma once

#include <QString>

#include <optional>

namespace korvine {

/// The internal angle that a typed value stands for; nothing when the text is not a number.
std::optional<double> LeggiAngolo(const QString& testo);

} // namespace korvine
