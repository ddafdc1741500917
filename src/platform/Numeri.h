// Rounding as the whole program does it.
#pragma once

#include <algorithm>
#include <cmath>

namespace korvine {

/// The nearest integer, halves going to the even one. A value beyond a billion stops there; NaN gives 0.
inline int Arrotonda(double valore)
{
    return std::isnan(valore) ? 0 : static_cast<int>(std::lrint(std::clamp(valore, -1e9, 1e9)));
}

} // namespace korvine
