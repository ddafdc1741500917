// Clipping, offsetting and containment on random fields, judged by shapely.
#include "geometry/RelazioniPoligoni.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvine {

namespace {

/// Fields are made and judged near the origin, where shapely is exact, then turned and moved to UTM size.
const QString Campi = R"(
import math, random
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union
random.seed(1)
angle = noise = 0
def pieces(shape):
    return [p for p in getattr(shape, 'geoms', [shape]) if p.area > 1e-9]
def largest(shape):
    return max(pieces(shape), key=lambda p: p.area, default=Polygon())
def star(count, radius, jag=0.7, x=0, y=0):
    polar = [(2 * math.pi * (i + random.random() * 0.8) / count, radius * (1 - jag * random.random())) for i in range(count)]
    return Polygon([(x + r * math.cos(a), y + r * math.sin(a)) for a, r in polar])
def field(count=20, jag=0.7):
    shape = star(count, 300, jag, random.uniform(-99, 99))
    for _ in range(3):
        shape = largest(shape - star(7, 50, 0.5, random.uniform(-150, 150), random.uniform(-150, 150)))
    return shape
def tiles():
    return largest(unary_union([box(x, y, x + 10, y + 10) for x in range(0, 70, 10) for y in range(0, 70, 10) if random.random() < 0.7]))
def lattice():
    while True:
        shape = Polygon([(n % 6 * 10, n // 6 * 10) for n in random.sample(range(36), random.randint(3, 7))])
        if shape.is_valid: return shape
def place(x, y):
    c, s = math.cos(angle), math.sin(angle)
    return 5e5 + x * c - y * s + random.uniform(-noise, noise), 5e6 + x * s + y * c + random.uniform(-noise, noise)
def show(shape):
    print(1 + len(shape.interiors))
    for ring in shape.exterior, *shape.interiors:
        points = [place(*p) for p in ring.coords[:-1]][::random.choice([1, -1])]
        print(len(points), *(c for p in points for c in p))
)";

/// The areas of the pieces of an offset, the largest first, built from each side's strip and each corner's wedge:
/// shapely's own buffer smooths shallow corners away.
const QString Fasce = R"(
from shapely.geometry.polygon import orient
def offset_areas(shape, d):
    points = [complex(*p) for p in orient(shape).exterior.coords[:-1]]
    swept = []
    for i, c in enumerate(points):
        a, b = points[i - 2], points[i - 1]
        u, v = (b - a) / abs(b - a), (c - b) / abs(c - b)
        swept.append([b, c, c - 1j * v * d, b - 1j * v * d])
        if (v / u).imag * d > 1e-9:
            swept.append([b, b - 1j * u * d, b - 1j * (u + v) * d / (1 + (v / u).real), b - 1j * v * d])
    band = unary_union([Polygon([(p.real, p.imag) for p in ring]).buffer(1e-7, join_style=2) for ring in swept])
    return sorted((Polygon(p.exterior).area for p in pieces(shape | band if d > 0 else shape - band)), reverse=True)
)";

// Reads what show prints: the number of rings, then for each its vertex count and coordinates, so
// "1 3 0 0 4 0 4 4" is a triangle. The first ring is the outline and the rest are islands. Rings
// stay open, since show leaves out the repeated closing point. Bad or missing input stops both
// loops, and the failed stream then ends the caller's loop.
std::istream& operator>>(std::istream& ingresso, CPolig& poligono)
{
    // Callers read case after case into one variable, so the vertices and islands of the previous
    // case must go.
    poligono = {};
    int anelli = 0;
    ingresso >> anelli;
    for (int i = 0, vertici = 0; i < anelli && ingresso >> vertici; ++i) {
        // The reference is used up before the next emplace_back, which may move the islands in
        // memory.
        CPolig& anello = i == 0 ? poligono : poligono.Isole.emplace_back();
        // The count is tested before reading, so the number after the last vertex is left for the
        // next ring.
        for (double x, y; vertici-- > 0 && ingresso >> x >> y;)
            anello.AggiungiVertice({x, y});
    }
    return ingresso;
}

} // namespace

// The expected area is computed near the origin, and turning and moving both shapes alike leaves
// it unchanged. Each pair is placed three times: as it is, turned, and with noise of at most 3e-7
// on the coordinates. With noise the script prints -1 for the number of pieces, and the area alone
// is compared.
TEST(Sovrapposizione, IntersectionsAgreeWithShapely)
{
    std::istringstream casi(EseguiPython(Campi + R"(
pairs = [(field(5000, 0.05), field(4000, 0.3))]
for _ in range(50):
    same = field()
    pairs += [(field(), field()), (same, same), (tiles(), tiles()), (tiles(), lattice()), (lattice(), lattice())]
for a, b in pairs:
    common = pieces(a & b)
    for angle, noise in (0, 0), (random.uniform(0, 7), 0), (random.choice([0, 1]), random.choice([5e-8, 1e-7, 3e-7])):
        show(a), show(b)
        print(sum(p.area for p in common), -1 if noise else len(common), sum(len(p.interiors) for p in common))
)")
                                .toStdString());

    CPolig a, b;
    double area;
    int pezzi, isole, letti = 0;
    for (; casi >> a >> b >> area >> pezzi >> isole; ++letti) {
        SCOPED_TRACE(letti);
        const std::vector<CPolig> parti = IntersecaPoligoni(a, b);
        // The expected area and islands are counted down by what was found, so a match ends at
        // zero.
        for (const CPolig& parte : parti) {
            area -= parte.CalcolaArea(ConIsole::Si);
            isole -= parte.Isole.size();
        }
        EXPECT_NEAR(area, 0, 1e-3);
        // Noise of the size of the tolerance may leave or remove slivers.
        if (pezzi >= 0) {
            EXPECT_EQ(std::ssize(parti), pezzi);
            EXPECT_EQ(isole, 0);
            EXPECT_TRUE(std::ranges::none_of(parti, &CPolig::VerificaAutointersezioni));
        }
    }
    // One large pair and 50 rounds of 5 pairs, placed three times, make 753 cases. Without this
    // check, output that breaks off early would pass.
    EXPECT_GT(letti, 750);
}

// The reference puts a strip along each side and a pointed wedge where a corner leaves a gap
// between strips, then joins them to the shape or cuts them from it. For a right-angled corner b
// with d = 1, u = 1 and v = 1j, the wedge's tip is b + 1 - 1j.
TEST(Sovrapposizione, OffsetsAgreeWithShapely)
{
    std::istringstream casi(EseguiPython(Campi + Fasce + R"(
def offset(shape, d):
    return max(offset_areas(shape, d), default=0)
for _ in range(30):
    for shape, reach in (star(25, 300), 150), (star(60, 100, 0.02), 120), (Polygon(tiles().exterior), 15), (lattice(), 8):
        angle, d = random.uniform(0, 7), random.uniform(-reach, reach / 2)
        show(shape)
        print(d, offset(shape, d))
)")
                                .toStdString());

    CPolig campo;
    double distanza, area;
    int letti = 0;
    for (; casi >> campo >> distanza >> area; ++letti) {
        // The result is compared with the largest piece alone. When nothing is left the script
        // prints 0, which the empty polygon matches.
        const CPolig offset = campo.CalcolaOffset(distanza).value_or(CPolig{});
        EXPECT_NEAR(offset.CalcolaArea(), area, 0.01) << letti << " by " << distanza;
        EXPECT_FALSE(offset.VerificaAutointersezioni()) << letti;
    }
    EXPECT_GT(letti, 100);
}

// The wide U has a floor 25 high and arms 40 and 50 wide, so an inset of 15 removes the floor and
// leaves pieces of 20 by 60 and 10 by 60, listed largest first. The other U has a floor 20 high:
// 9.99 leaves one piece and 10.01 two, while 15 uses up its arms of 30 and no piece is expected.
TEST(Sovrapposizione, AnInsetThatSplitsKeepsEveryPieceAsShapelyFindsThem)
{
    // A U whose arms part at an inset of 15 m, and fields with narrow waists, turned by odd angles.
    std::istringstream casi(EseguiPython(Campi + Fasce + R"(
u = Polygon([(0, 0), (100, 0), (100, 80), (70, 80), (70, 20), (30, 20), (30, 80), (0, 80)])
wide = Polygon([(0, 0), (130, 0), (130, 90), (80, 90), (80, 25), (40, 25), (40, 90), (0, 90)])
cases = [(wide, 37.3, -15), (u, 211.9, -9.99), (u, 0, -10.01), (u, 113, -15)]
for _ in range(40):
    cases.append((star(25, 300), random.uniform(0, 360), random.uniform(-150, -20)))
for shape, degrees, d in cases:
    angle = math.radians(degrees)
    show(shape)
    areas = [a for a in offset_areas(shape, d) if a > 1e-3]
    print(d, len(areas), *areas)
)")
                                .toStdString());

    CPolig campo;
    double distanza;
    int numero, letti = 0, divisi = 0;
    for (; casi >> campo >> distanza >> numero; ++letti) {
        SCOPED_TRACE(letti);
        const std::vector<CPolig> pezzi = campo.CalcolaOffsetPezzi(distanza);
        // The loop below reads one area per piece found, so a differing count would put the stream
        // out of step for the next case. The test stops here instead.
        ASSERT_EQ(std::ssize(pezzi), numero) << "by " << distanza;
        for (const CPolig& pezzo : pezzi) {
            double area = 0;
            casi >> area;
            EXPECT_NEAR(pezzo.CalcolaArea(), area, 0.01);
            EXPECT_FALSE(pezzo.VerificaAutointersezioni());
            EXPECT_EQ(pezzo.VerificaOrario(), campo.VerificaOrario());
        }
        divisi += numero > 1;
    }
    EXPECT_EQ(letti, 44);
    // At least six cases must really split, or the test would say little about its subject.
    EXPECT_GT(divisi, 5);
}

// The heights of the points are multiples of 10, so among the unturned tiles they fall level with
// corners and along sides.
TEST(Sovrapposizione, AreasAndContainmentAgreeWithShapely)
{
    std::istringstream casi(EseguiPython(Campi + R"(
for _ in range(100):
    for shape, angle in (field(), random.uniform(0, 7)), (tiles(), 0):
        point = Point(random.uniform(-10, 80), random.randrange(8) * 10)
        show(shape)
        print(shape.area, *place(point.x, point.y), 2 if shape.exterior.intersects(point) else int(shape.intersects(point)))
)")
                                .toStdString());

    CPolig campo;
    Punto2D punto;
    double area;
    int posizione, letti = 0;
    for (; casi >> campo >> area >> punto.X >> punto.Y >> posizione; ++letti) {
        EXPECT_NEAR(campo.CalcolaArea(ConIsole::Si), area, 1e-5) << letti;
        // The script prints 2 on the outer ring, 1 inside or on an island's edge and 0 outside.
        // The cast relies on PosizionePunto using these same numbers.
        EXPECT_EQ(campo.ContienePunto(punto, ConIsole::Si), PosizionePunto(posizione)) << letti;
    }
    EXPECT_EQ(letti, 200);
}

} // namespace korvine
