/*
 * Checks crossings, clipping, feet and distances for lines, segments, circles and arcs. Random
 * segments and their results are written out as rows of text and judged by a Python script with
 * shapely. The other tests work out limit cases by hand, with expected points as offsets from Utm,
 * and also fix the order in which pairs of points come back.
 */
#include "geometry/Intersezioni.h"

#include "AttesePunti.h"
#include "geometry/Distanze.h"
#include "support/Ambiente.h"

#include <random>

namespace korvine {

TEST(Intersezioni, CrossingsClippingAndDistancesAgreeWithShapely)
{
    std::mt19937 caso(1);
    std::uniform_real_distribution<double> metri(-100, 100);
    const auto punto = [&] { return Utm + Punto2D{metri(caso), metri(caso)}; };
    const Punto2D nessuno{NAN, NAN};
    QByteArray righe;
    for (int i = 0; i < 1000; ++i) {
        const Segmento a{punto(), punto()};
        const Segmento b{punto(), punto()};
        const Segmento ritaglio = RitagliaSegmento(a, b.Ingombro()).value_or(Segmento{nessuno, nessuno});
        // A row holds 15 numbers: the ends of a and b, the crossing, the two clipped ends and last
        // the distance, which the script reads as v[14]. NaN marks a missing result, and 17 digits
        // carry a double across without loss.
        for (Punto2D p : {a.Inizio, a.Fine, b.Inizio, b.Fine, IntersecaSegmenti(a, b).value_or(nessuno),
                          ritaglio.Inizio, ritaglio.Fine})
            righe += QByteArray::number(p.X, 'g', 17) + ' ' + QByteArray::number(p.Y, 'g', 17) + ' ';
        righe += QByteArray::number(CalcolaDistanzaPuntoSegmento(b.Inizio, a), 'g', 17) + '\n';
    }
    EseguiPython(R"(
import math, sys
from shapely.geometry import LineString, Point
for row in sys.stdin:
    v = [float(x) for x in row.split()]
    p = list(zip(v[0::2], v[1::2]))
    a, b = LineString(p[0:2]), LineString(p[2:4])
    for ours, theirs in ((p[4:5], a.intersection(b)), (p[5:7], a.intersection(b.envelope))):
        assert theirs.is_empty == math.isnan(ours[0][0]), row
        assert theirs.is_empty or all(math.dist(x, y) < 1e-6 for x, y in zip(ours, theirs.coords)), row
    assert abs(a.distance(Point(p[2])) - v[14]) < 1e-6, row
)",
                 {}, righe);
}

TEST(Intersezioni, StraightFiguresAtTheirLimits)
{
    const Segmento base{Utm, InUtm(10, 0)};
    AttendiPunto(IntersecaRettaSegmento(Retta::PerAngolo(InUtm(3, -7), 1.57079633), base), {3, 0});
    AttendiPunto(IntersecaSegmenti(base, {InUtm(10, 0), InUtm(12, 5)}), {10, 0});
    // Both are taken as endless lines: the second has slope 1 and reaches height 0 at x = 19, well
    // past the end of base.
    AttendiPunto(IntersecaRette(base.Sostegno(), Retta::PerPunti(InUtm(20, 1), InUtm(21, 2))), {19, 0});
    // No crossing is reported for a gap of 2e-7, a collinear overlap, a segment of zero length
    // lying on base, or a NaN coordinate.
    for (const Segmento& altro : {Segmento{InUtm(10 + 2e-7, 0), InUtm(12, 5)},
                                  {InUtm(5, 0), InUtm(15, 0)},
                                  {InUtm(5, 0), InUtm(5, 0)},
                                  {InUtm(5, NAN), InUtm(5, 1)}})
        EXPECT_FALSE(IntersecaSegmenti(base, altro));
    EXPECT_EQ(RitagliaSegmento(base, base.Ingombro()), base);
    EXPECT_FALSE(RitagliaSegmento({Utm, {INFINITY, 0}}, base.Ingombro()));
}

TEST(Intersezioni, CirclesGiveTheEasternOrUpperPointFirst)
{
    const Cerchio unitario{Utm, 1};
    // These lines point west, half a turn from angolo, yet the eastern point must come first, so
    // the order cannot follow the line's own direction.
    for (double angolo = -1.5; angolo < 1.5; angolo += 0.1)
        AttendiPunti(IntersecaRettaCerchio(Retta::PerAngolo(Utm, angolo + PiGreco), unitario),
                     {Versore(angolo), -Versore(angolo)});
    AttendiPunti(IntersecaRettaCerchio({Utm, {0, -1}}, unitario), {{0, 1}, {0, -1}});
    // A tangent line yields its touching point twice.
    AttendiPunti(IntersecaRettaCerchio({InUtm(5, 1), {3, 0}}, unitario), {{0, 1}, {0, 1}});
    AttendiPunti(IntersecaSegmentoCerchio({Utm, InUtm(-2, 0)}, unitario), {{-1, 0}});
    AttendiPunti(IntersecaCerchi({Utm, 10}, {InUtm(10, 0), 10}), {{5, 8.660254}, {5, -8.660254}});
    AttendiPunti(IntersecaCerchi({Utm, 5}, {InUtm(0, 4), 3}), {{3, 4}, {-3, 4}});
    for (const Cerchio& altro : {unitario, {InUtm(3, 0), 1}, {InUtm(0.1, 0), 0.5}, {InUtm(1, 0), NAN}})
        EXPECT_TRUE(IntersecaCerchi(unitario, altro).empty());
}

TEST(Intersezioni, ArcsKeepOnlyThePointsInTheirSweep)
{
    const Arco orientale{Utm, 5, 3 * AngoloRetto, 5 * AngoloRetto};
    AttendiPunti(IntersecaRettaArco({InUtm(0, 3), {1, 0}}, orientale), {{4, 3}});
    AttendiPunti(IntersecaSegmentoArco({InUtm(0, -9), InUtm(0, 9)}, orientale), {{0, 5}, {0, -5}});
    // The point (3, 4) lies 1e-8 radians past the end of this arc and must still be kept.
    AttendiPunti(IntersecaCerchioArco({InUtm(0, 4), 3}, {Utm, 5, 0, std::atan2(4, 3) - 1e-8}), {{3, 4}});
    AttendiPunti(IntersecaArchi(orientale, {InUtm(4, 0), 3, PiGreco, AngoloGiro}), {{4, -3}});
}

TEST(Distanze, FeetAndDistancesBeyondTheEnds)
{
    const Segmento base{Utm, InUtm(10, 0)};
    AttendiPunto(PiedePerpendicolareSegmento(InUtm(4, 3), base), {4, 0});
    EXPECT_FALSE(PiedePerpendicolareSegmento(InUtm(14, 3), base));
    AttendiPunto(PiedePerpendicolareRetta(InUtm(14, 3), base.Sostegno()), {14, 0});
    EXPECT_EQ(CalcolaDistanzaPuntoRetta(InUtm(3, 4), Retta::PerPunti(Utm, Utm)), 5);
    EXPECT_EQ(CalcolaDistanzaPuntoSegmento(InUtm(3, 4), {Utm, Utm}), 5);

    const Arco arco{Utm, 2, 6, 0.5};
    EXPECT_NEAR(CalcolaDistanzaPuntoArco(Utm + Versore(0.2) * 3, arco), 1, 1e-8);
    // Angle 3 is outside the sweep, which runs from 6 through 0 to 0.5. The end at 0.5 is the
    // nearest, 2.5 radians away, and the chord across that angle at radius 2 is 2 * 2 * sin(1.25).
    EXPECT_NEAR(CalcolaDistanzaPuntoArco(arco.PuntoA(3), arco), 4 * std::sin(1.25), 1e-8);
}

} // namespace korvine
