/*
 * Checks triangle slope and centroid far from the origin, where large coordinates leave little
 * precision for small edges.
 */
#include "geometry/Triangoli.h"

#include "geometry/Angoli.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(Triangoli, SlopeAndCentroidHoldAtUtmCoordinates)
{
    const Punto3D o{500000, 5000000, 100};
    EXPECT_NEAR(PendenzaTriangolo(o, o + Punto3D{10, 0, 0}, o + Punto3D{0, 10, 10}), PiGreco / 4, 1e-12);
    // The plane rises 0.3 along x and 0.4 along y, so its gradient is 0.5.
    EXPECT_NEAR(PendenzaTriangolo(o, o + Punto3D{0, 10, 4}, o + Punto3D{10, 0, 3}), std::atan(0.5), 1e-12);
    EXPECT_EQ(PendenzaTriangolo(o, o + Punto3D{10, 0, 0}, o + Punto3D{20, 0, 0}), 0);
    // In line seen from above but not level: the slope is vertical.
    EXPECT_EQ(PendenzaTriangolo(o, o + Punto3D{3, 0, 1}, o + Punto3D{2, 0, 2}), PiGreco / 2);
    EXPECT_EQ(BaricentroTriangolo(o, o + Punto3D{3, 0, 0}, o + Punto3D{0, 3, 9}), (Punto2D{500001, 5000001}));
}

} // namespace
} // namespace korvine
