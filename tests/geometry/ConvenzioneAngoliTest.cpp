/*
 * Checks the conversion of angles between radians counter-clockwise from X and a user's own unit,
 * origin and sense.
 */
#include "geometry/ConvenzioneAngoli.h"

#include "geometry/Angoli.h"

#include <gtest/gtest.h>

namespace korvine {

TEST(ConvenzioneAngoli, ConvertsBothWaysWithinOneTurn)
{
    using enum ConversioneAngolo;
    const ConvenzioneAngoli gradi{.UnitaAngoli = PiGreco / 180};
    // Measured clockwise from Y in 400 parts: 100 points along X, which is 0, and 300 points the
    // opposite way.
    const ConvenzioneAngoli topografica{.UnitaAngoli = PiGreco / 200, .DirezioneAngoli = 1, .SensoAngoli = 1};
    EXPECT_EQ(ConvertiAngolo(DaUtente, 90, gradi), 1.57079633);
    EXPECT_NEAR(ConvertiAngolo(DaUtente, -450, gradi), -AngoloRetto, 1e-8);
    EXPECT_EQ(ConvertiAngolo(DaUtente, 100, topografica), 0);
    EXPECT_NEAR(ConvertiAngolo(DaUtente, 300, topografica), PiGreco, 1e-8);
    EXPECT_DOUBLE_EQ(ConvertiAngolo(AUtente, PiGreco, topografica), 300);
    // A tiny positive angle becomes 0, while a tiny negative one wraps to almost 360.
    EXPECT_EQ(ConvertiAngolo(AUtente, 5e-8, gradi), 0);
    EXPECT_NEAR(ConvertiAngolo(AUtente, -1e-9, gradi), 360, 1e-6);
}

} // namespace korvine
