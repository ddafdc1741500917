/*
 * Runs the break command on lines, circles, arcs, ellipses and polylines and compares the drawing
 * it leaves, written out as short texts. In starts each time from the drawing the test has made,
 * so its picks do not add up; the circle test clicks inside one running command, where they do.
 */
#include "cad/editing/Spezza.h"

#include "ProvaTaglio.h"

namespace korvine {
namespace {

struct Spezza : ProvaTaglio {
    static Testi In(Punto2D presa) { return Dopo(Comando::Spezza, {presa}); }
};

TEST_F(Spezza, ALineBreaksAtTheFootOfThePickOrAtTheSnappedPoint)
{
    Linea({0, 0, 0}, {10, 0, 10});
    EXPECT_EQ(In({4, 0.1}), (Testi{"L 0,0 4,0,4", "L 4,0,4 10,0,10"}));
    // The foot of this pick would fall past the end at 10, so the line stays whole.
    EXPECT_EQ(In({10.1, 0}), Testi{"L 0,0 10,0,10"});
    Impostazioni.MascheraOsnap = OsnapMedio;
    EXPECT_EQ(In({4.9, 0.1}), (Testi{"L 0,0 5,0,5", "L 5,0,5 10,0,10"}));
}

TEST_F(Spezza, ACircleOpensIntoAWholeTurnThatBreaksAgain)
{
    CreaEntitaCerchioRaggio({}, Origine, 10);
    Avvia(Comando::Spezza);
    Clic({0, 10.1});
    EXPECT_EQ(Disegno(), Testi{"A 10 90..450"});
    // 30 degrees lies at 390 in the turn 90..450, and the part left from 390 to 450 is stored as
    // 30..90.
    Clic(AGradi(30));
    EXPECT_EQ(Disegno(), (Testi{"A 10 90..390", "A 10 30..90"}));
    AnnullaUltimaOperazione();
    EXPECT_EQ(Disegno(), Testi{"A 10 90..450"});
}

TEST_F(Spezza, APickJustBeyondAnArcDoesNotBreakItsFarSide)
{
    ArcoTra(0, 270);
    EllisseTra(30, 180);
    EXPECT_FALSE(SpezzaEntitaSelezionata({}, 0, Origine.XY() + AGradi(270.5)));
    EXPECT_THAT(In({0, 5.1}), testing::IsSupersetOf({"E 10 30..90", "E 10 90..180"}));
}

TEST_F(Spezza, APolylineKeepsTheArcAfterTheVertexWhereItBreaks)
{
    Polilinea({{{0, 0}}, {{10, 0, 10}, 0.5}, {{10, 10}}, {{0, 0}}});
    EXPECT_EQ(In({10, 0}), (Testi{"O 0,0 10,0,10", "O 10,0,10^0.5 10,10 0,0"}));
    EXPECT_EQ(In({4, -0.1}), (Testi{"O 0,0 4,0,4", "O 4,0,4 10,0,10^0.5 10,10 0,0"}));
    EXPECT_EQ(In({0, 0}), Disegno());
}

TEST_F(Spezza, APolylineBreaksOnItsArcAndBothPartsStayOnTheCircle)
{
    // Half of 4 atan(0.5) each side of the middle of the arc, which passes 2.5 below its chord.
    Polilinea({{{0, 0, 0}, 0.5}, {{10, 0, 4}}, {{10, 10, 4}}});
    // Each half takes the bulge tan(atan(0.5) / 2) = 0.236068, and the height halfway from 0 to 4
    // is 2.
    EXPECT_EQ(In({5, -2.4}), (Testi{"O 0,0^0.236068 5,-2.5,2", "O 5,-2.5,2^0.236068 10,0,4 10,10,4"}));
    // Clockwise, and cut a quarter of the way.
    AzzeraDatabase();
    Polilinea({{{0, 0}, -1}, {{10, 0}}});
    const Punto2D quarto = Punto2D{5, 0} + Versore(135 * Grado) * 5;
    // The first part takes 45 of the 180 degrees: tan(11.25) = 0.198912 and tan(33.75) = 0.668179,
    // negative because the arc runs clockwise.
    EXPECT_EQ(In(quarto), (Testi{"O 0,0^-0.198912 1.464466,3.535534", "O 1.464466,3.535534^-0.668179 10,0"}));
}

} // namespace
} // namespace korvine
