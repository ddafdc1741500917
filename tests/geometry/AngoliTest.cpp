/*
 * Pins down the range of a normalised angle and the two ways of measuring a direction.
 */
#include "geometry/Angoli.h"

#include <gtest/gtest.h>

namespace korvine {

TEST(Angoli, NormalisingKeepsTheFullTurnAndEndsOnAnyValue)
{
    EXPECT_EQ(NormalizzaAngolo(2 * AngoloGiro), AngoloGiro);
    EXPECT_EQ(NormalizzaAngolo(-AngoloGiro), 0);
    EXPECT_DOUBLE_EQ(NormalizzaAngolo(-0.5), AngoloGiro - 0.5);
    // Taking one turn off a number this large leaves it unchanged, so repeated subtraction would
    // never end.
    EXPECT_LE(NormalizzaAngolo(1e300), AngoloGiro);
    EXPECT_EQ(NormalizzaAngolo(INFINITY), 0);
}

TEST(Angoli, DirectionAndAzimuthInEveryQuadrant)
{
    // Angles run counter-clockwise from the X axis, azimuths clockwise from Y: (1, -1) gives 1.75
    // and 0.75.
    const struct {
        Punto2D Verso;
        double Angolo, Azimut; // in half turns
    } casi[] = {{{0, 0}, 0, 0},        {{0, 1}, 0.5, 0},      {{-1, 0}, 1, 1.5},  {{0, -1}, 1.5, 1},
                {{1, -1}, 1.75, 0.75}, {{-1, 1}, 0.75, 1.75}, {{1e-8, 0}, 0, 0.5}};
    for (const auto& caso : casi) {
        EXPECT_DOUBLE_EQ(CalcolaAngolo({}, caso.Verso), caso.Angolo * PiGreco);
        EXPECT_DOUBLE_EQ(CalcolaAzimut({}, caso.Verso), caso.Azimut * PiGreco);
    }
}

} // namespace korvine
