/*
 * Checks circles through three points, arcs given by a bulge and arcs tangent to a direction.
 * Points are shifted by `Utm`, so the results must hold at large coordinates, where doubles have
 * fewer decimals to spare.
 */
#include "geometry/Archi.h"

#include "AttesePunti.h"

namespace korvine {

TEST(Archi, ThreePointCircleRefusesOnlyAlignedPoints)
{
    const Cerchio cerchio = CalcolaCerchio3Punti(Utm, InUtm(10, 0), InUtm(5, 5)).value();
    AttendiPunto(cerchio.Centro, {5, 0});
    EXPECT_DOUBLE_EQ(cerchio.Raggio, 5);
    AttendiPunto(CalcolaCerchio3Punti(Utm, InUtm(1, 3), InUtm(4, 2))->Centro, {2, 1});
    // Aligned on paper, since 0.7 / 0.1 equals 2.1 / 0.3, but rounding at these coordinates can
    // bend the line by about 1e-9, so the check needs a tolerance.
    EXPECT_FALSE(CalcolaCerchio3Punti(Utm, InUtm(0.1, 0.7), InUtm(0.3, 2.1)));
    EXPECT_FALSE(CalcolaCerchio3Punti(Utm, Utm, InUtm(1, 2)));
}

TEST(Archi, BulgeGivesACounterClockwiseArcThatEndsAboveItsStart)
{
    // The bulge is the tangent of a quarter of the sweep. Arcs are stored counter-clockwise, so a
    // negative bulge starts from the segment's end: -1 gives 0 to half a turn. An end may exceed a
    // full turn, as 7.2105 does, to stay above its start.
    const struct {
        Punto2D Fine;
        double Bulge;
        Arco Atteso;
    } casi[] = {{{2, 0}, 1, {{1, 0}, 1, PiGreco, AngoloGiro}},
                {{2, 0}, -1, {{1, 0}, 1, 0, PiGreco}},
                {{2, 0}, 2, {{1, -0.75}, 1.25, 2.4981, 6.9267}},
                {{0, 2}, 0.5, {{-0.75, 1}, 1.25, 5.3559, 7.2105}},
                {{2, 0}, -0.5, {{1, -0.75}, 1.25, 0.6435, 2.4981}}};
    for (const auto& [fine, bulge, atteso] : casi) {
        const Arco arco = CalcolaArcoDaBulge({Utm, Utm + fine}, bulge).value();
        AttendiPunto(arco.Centro, atteso.Centro);
        EXPECT_NEAR(arco.Inizio, atteso.Inizio, 1e-4);
        EXPECT_NEAR(arco.Fine, atteso.Fine, 1e-4);
        EXPECT_NEAR(CalcolaLunghezzaArcoBulge({Utm, Utm + fine}, bulge), atteso.Raggio * atteso.Ampiezza(), 1e-3);
    }
    for (const double bulge : {0.0, 1e-16, double(NAN)})
        EXPECT_FALSE(CalcolaArcoDaBulge({Utm, InUtm(2, 0)}, bulge));
    EXPECT_FALSE(CalcolaArcoDaBulge({Utm, Utm}, 1));
}

TEST(Archi, TangentArcTurnsTowardsItsEndOrGoesStraight)
{
    const struct {
        Punto2D Fine;
        double Bulge, Direzione; // in half turns
    } casi[] = {{{1, 1}, std::tan(PiGreco / 8), 0.5},
                {{-1, -1}, -std::tan(3 * PiGreco / 8), 0.5},
                {{0, 2}, 1 + 1e-7, 1},
                {{0, -2}, -1, 1},
                {{5, 0}, 0, 0},
                {{-5, 0}, 0, 1},
                {{0, 0}, 0, 0}};
    // Starting along X, the arc turns by twice the chord's angle: (1, 1) lies at 45 degrees, so it
    // turns 90.
    for (const auto& caso : casi) {
        const ArcoTangente arco = CalcolaArcoTangente({Utm, Utm + caso.Fine}, 0);
        EXPECT_NEAR(arco.Bulge, caso.Bulge, 1e-12);
        EXPECT_NEAR(arco.DirezioneFinale, caso.Direzione * PiGreco, 1e-12);
    }
    // The direction is a rounded quarter turn, so an end exactly behind must be recognised within
    // a tolerance.
    EXPECT_EQ(CalcolaArcoTangente({Utm, InUtm(0, -500)}, 1.57079633).Bulge, 0);
    EXPECT_NEAR(CalcolaBulgeArco(Utm, {InUtm(1, 0), InUtm(0, -1)}), std::tan(3 * PiGreco / 8), 1e-12);
}

} // namespace korvine
