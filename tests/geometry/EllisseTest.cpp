/*
 * Checks ellipses and elliptical arcs around Utm, with expected points written as offsets from it.
 * Arcs, line crossings, the normal form and walks along a chain use figures small enough to work
 * out by hand. Crossings of two ellipses are compared first with exact roots, then on random
 * pairs, where a walk along one curve looks for crossings that were missed.
 */
#include "AttesePunti.h"
#include "geometry/Coniche.h"

#include <random>

namespace korvine {
namespace {

// Sorts by 10 * X + Y so that expected lists need not know the order in which crossings are found.
// X dominates at this size, and points whose X differs by mere rounding still sort by Y: relative
// to Utm, (-0.5, -0.866) gives -5.866 and (-0.5, 0.866) gives -4.134.
std::vector<Punto2D> IntersezioniOrdinate(const Ellisse& a, const Ellisse& b)
{
    const PuntiEllissi trovati = IntersecaEllissi(a, b);
    std::vector punti(trovati.begin(), trovati.end());
    std::ranges::sort(punti, {}, [](Punto2D p) { return 10 * p.X + p.Y; });
    return punti;
}

} // namespace

TEST(Ellisse, ArcsIncludeTheirEndsAndEqualParametersMakeAWholeTurn)
{
    // The start 5.5 exceeds the end 1, so the arc passes through 0. Its axis is 5 long and (6, 8)
    // lies 10 out along it, hence 5 from the point at parameter 0.
    const Ellisse arco{Utm, {3, 4}, 0.5, 5.5, 1};
    for (const double t : {5.5, 0.0, 1.0})
        EXPECT_TRUE(VerificaAngoloArcoEllisse(CalcolaPuntoEllisse(arco, t), arco, 1e-7));
    EXPECT_FALSE(VerificaAngoloArcoEllisse(CalcolaPuntoEllisse(arco, 1.01), arco, 1e-7));
    EXPECT_NEAR(DistanzaPuntoArcoEllisse(InUtm(6, 8), arco), 5, 1e-8);

    const Ellisse intera{Utm, {0, 2}, 0.5, 1, 1};
    const Rettangolo ingombro = CalcolaIngombroEllisse(intera);
    AttendiPunti(std::vector{ingombro.Min, ingombro.Max}, {{-1, -2}, {1, 2}});
    EXPECT_NEAR(CalcolaLunghezzaArcoEllisse(intera, 100), 9.68845, 1e-3);
    EXPECT_EQ(ApprossimaArcoEllisse(intera, 255).size(), 401u);
}

TEST(Ellisse, LinesMeetItInOrderAlongTheMajorAxis)
{
    const Ellisse ellisse{Utm, {-2, 0}, 0.5};
    AttendiPunti(IntersecaLineaEllisse(Retta{Utm, {1, 0}}, ellisse), {{-2, 0}, {2, 0}});
    AttendiPunti(IntersecaLineaEllisse(Segmento{Utm, InUtm(0, 3)}, ellisse), {{0, 1}});
    AttendiPunti(IntersecaLineaEllisse(Retta{InUtm(7, 1), {1, 0}}, ellisse), {{0, 1}});
    AttendiPunti(IntersecaLineaEllisse(Retta{Utm, {0, 1}}, {Utm, {2, 0}, 0.5, 4, 5}), {{0, -1}});
    AttendiPunti(IntersecaLineaEllisse(Retta{Utm, {0, 1}}, {Utm, {2, 0}, 0}), {});
}

TEST(Ellisse, NormalFormKeepsTheCurve)
{
    // With ratio 2 the given axis is the shorter one. The normal form swaps axes and must shift
    // the parameters to match, so that the arc still runs from (1, 0) to (0, 2).
    const Ellisse alta{Utm, {1, 0}, 2, 0, AngoloRetto};
    const Ellisse normale = NormalizzaEllisse(alta).value();
    EXPECT_EQ(normale.Rapporto, 0.5);
    AttendiPunti(ApprossimaArcoEllisse(normale, 0), {{1, 0}, {0, 2}});
    EXPECT_FALSE(NormalizzaEllisse(normale));
    EXPECT_EQ(NormalizzaEllisse({Utm, {1, 0}, 2})->Fine, AngoloGiro);
}

TEST(Ellisse, WalkingAChainStopsShortOfItsEnd)
{
    // The chain is 7 long and has a side of zero length. Distance 5 takes 3 from the first side
    // and 2 from the last; exactly 7 already gives nothing.
    const Punto2D punti[] = {Utm, InUtm(3, 0), InUtm(3, 0), InUtm(3, 4)};
    AttendiPunto(TrovaPuntoADistanza(punti, 5), {3, 2});
    EXPECT_FALSE(TrovaPuntoADistanza(punti, 7));
    EXPECT_FALSE(TrovaPuntoADistanza(punti, -1));
}

TEST(Coniche, SymmetricPairsMeetAtExactPoints)
{
    const double h = std::sqrt(0.75);
    const double k = std::sqrt(35) / 6;
    const double d = std::sqrt(0.8);
    const Ellisse cerchio{Utm, {1, 0}};
    const Ellisse larga{Utm, {2, 0}, 0.5};
    const Ellisse sopra{InUtm(0, 1), {2, 0}, 0.5};
    AttendiPunti(IntersezioniOrdinate(cerchio, {InUtm(1, 0), {1, 0}}), {{0.5, -h}, {0.5, h}});
    // Subtracting one equation from the other leaves 4 * x * x = (x - 0.5) * (x - 0.5), so x is
    // -0.5 or 1/6, and 1 - 1/36 is the square of k.
    AttendiPunti(IntersezioniOrdinate(cerchio, {InUtm(0.5, 0), {2, 0}, 0.5}),
                 {{-0.5, -h}, {-0.5, h}, {1. / 6, -k}, {1. / 6, k}});
    AttendiPunti(IntersezioniOrdinate(larga, sopra), {{-2 * h, 0.5}, {2 * h, 0.5}});
    AttendiPunti(IntersezioniOrdinate({Utm, {2, 0}, 0.5, 0, AngoloRetto}, sopra), {{2 * h, 0.5}});
    AttendiPunti(IntersezioniOrdinate(larga, {Utm, {0, 2}, 0.5}), {{-d, -d}, {-d, d}, {d, -d}, {d, d}});
    for (const Ellisse& altra : {larga, {Utm, {2.001, 0}, 0.5}, {Utm, {0, 0}}, {Utm, {1, 1}, NAN}})
        EXPECT_TRUE(IntersecaEllissi(larga, altra).empty());
}

TEST(Coniche, FindsEveryCrossingThatWalkingTheCurveFinds)
{
    std::mt19937 caso(1);
    std::uniform_real_distribution<double> unitario(0, 1);
    const auto ellisse = [&](bool allineata) {
        const Punto2D centro{allineata ? 0 : 20 * unitario(caso), 20 * unitario(caso)};
        const double angolo = allineata ? AngoloRetto * (caso() % 4) : 7 * unitario(caso);
        return Ellisse{Utm + centro, Versore(angolo) * std::pow(300, unitario(caso)), std::pow(0.02, unitario(caso))};
    };
    for (int i = 0; i < 2000; ++i) {
        const Ellisse a = ellisse(i % 2);
        const Ellisse b = ellisse(i % 2);
        const PuntiEllissi punti = IntersecaEllissi(a, b);
        for (const Punto2D punto : punti)
            ASSERT_LT(DistanzaPuntoArcoEllisse(punto, a) + DistanzaPuntoArcoEllisse(punto, b), 1e-6) << i;
        const auto dentro = [&](Punto2D p) { return Lunghezza(b.VersoCanonico(p - b.Centro)) < 1; };
        const auto corde = ApprossimaArcoEllisse(a, 100);
        // A step that changes side of b must have a reported point close by. Two crossings within
        // one step leave both its ends on the same side and go unnoticed.
        for (std::size_t j = 1; j < corde.size(); ++j) {
            const auto vicino = [&](Punto2D p) { return CalcolaDistanza(p, corde[j]) < 0.02 * Lunghezza(a.Asse); };
            ASSERT_TRUE(dentro(corde[j - 1]) == dentro(corde[j]) || std::ranges::any_of(punti, vicino)) << i;
        }
    }
}

} // namespace korvine
