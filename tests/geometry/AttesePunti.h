// Comparisons of points for the tests of plane figures.
#pragma once

#include "geometry/Punto.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvine {

/// Where real fields lie.
inline constexpr Punto2D Utm{500000, 5000000};

/// Expects exactly these points in this order, given relative to `Utm`.
void AttendiPunti(const auto& punti, const std::vector<Punto2D>& attesi)
{
    ASSERT_EQ(punti.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_NEAR(punti[i].X - Utm.X, attesi[i].X, 1e-6) << "point " << i;
        EXPECT_NEAR(punti[i].Y - Utm.Y, attesi[i].Y, 1e-6) << "point " << i;
    }
}

inline void AttendiPunto(std::optional<Punto2D> punto, Punto2D atteso)
{
    ASSERT_TRUE(punto);
    AttendiPunti(std::vector{*punto}, {atteso});
}

constexpr Punto2D InUtm(double x, double y)
{
    return Utm + Punto2D{x, y};
}

} // namespace korvine
