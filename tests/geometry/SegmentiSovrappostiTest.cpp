/*
 * Runs a table of segment pairs through IntersecaSegmentiSovrapposti at coordinates of UTM size
 * and compares the number, order and place of the common points.
 */
#include "geometry/SegmentiSovrapposti.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvine {
namespace {

TEST(SegmentiSovrapposti, CrossTouchOverlapOrMiss)
{
    // An overlap gives its two ends, smaller X first and then smaller Y, whichever way the
    // segments run. The last pair is almost collinear and shares an end, and must give that one
    // point.
    const struct {
        Segmento A, B;
        std::vector<Punto2D> Comuni;
    } casi[] = {
        {{{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}, {{5, 0}}},
        {{{0, 0}, {10, 0}}, {{15, 0}, {5, 0}}, {{5, 0}, {10, 0}}},
        {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{10, 0}}},
        {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, {}},
        {{{0, 0}, {0, 10}}, {{1, 2}, {1, 8}}, {}},
        {{{0, 10}, {0, 0}}, {{0, 8}, {0, 2}}, {{0, 2}, {0, 8}}},
        {{{0, 0}, {33.333, 71.117}}, {{33.333, 71.117}, {66.667, 142.235}}, {{33.333, 71.117}}},
    };
    const Punto2D o{500000, 5000000};
    for (const auto& [a, b, attesi] : casi) {
        const DuePunti comuni = IntersecaSegmentiSovrapposti({o + a.Inizio, o + a.Fine}, {o + b.Inizio, o + b.Fine});
        ASSERT_EQ(comuni.size(), attesi.size()) << b.Inizio.X << "," << b.Inizio.Y;
        for (std::size_t i = 0; i < attesi.size(); ++i)
            EXPECT_TRUE(Coincidono(comuni[i], o + attesi[i])) << b.Inizio.X << "," << b.Inizio.Y;
    }
}

} // namespace
} // namespace korvine
