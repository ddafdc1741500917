/*
 * Checks which end of a picked entity the extend command moves, and how far. Results are compared
 * as text descriptions of the drawing.
 */
#include "ProvaTaglio.h"

namespace korvine {
namespace {

struct Estendi : ProvaTaglio {
    static Testi In(Punto2D presa) { return Dopo(Comando::Estendi, {presa}); }
};

TEST_F(Estendi, ALineGrowsAtItsPickedEndToTheNearestReferenceAhead)
{
    Linea({0, 0, 0}, {10, 0, 10});
    for (const double x : {20, 15, -5, 3, 10})
        Verticale(x);
    // From x 10 the nearest line ahead is 15, and z follows the slope to 15. The next pick still
    // ends at 10, so each In starts from the undisturbed drawing.
    EXPECT_EQ(In({9, 0}), Testi{"L 0,0 15,0,15"});
    EXPECT_EQ(In({5, 0}), Testi{"L -5,0,-5 10,0,10"});
}

TEST_F(Estendi, ALineReachesTheArcOfAPolylineAndAPolylineItsChord)
{
    Polilinea({{{20, -5}, 1}, {{20, 5}}}, Riferimento);
    Linea({0, 3}, {10, 3});
    Polilinea({{{0, -20}}, {{0, 0}}, {{5, 0}}, {{10, 0}}});
    // The arc has centre (20,0) and radius 5, so at y 3 it is met at x 24.
    EXPECT_THAT(In({9, 3}), testing::Contains("L 0,3 24,3"));
    EXPECT_THAT(In({1, 0}), testing::Contains("O 0,-20 0,0 5,0 20,0"));
    Linea({-9, -30}, {9, -30}, Riferimento);
    EXPECT_THAT(In({0, -2}), testing::Contains("O 0,-30 0,0 5,0 10,0"));
}

TEST_F(Estendi, AnArcGrowsToTheSegmentAndAnEllipseToItsLine)
{
    ArcoTra(10, 90);
    EllisseTra(10, 90);
    Linea({-5, 8}, {-5, 9}, Riferimento);
    // At 120 degrees the arc meets the segment at y 8.66; the ellipse passes at 4.33, below it.
    EXPECT_THAT(In(AGradi(80)), testing::Contains("A 10 10..120"));
    EXPECT_THAT(In({0, 5}), testing::Contains("E 10 10..120"));

    Linea({}, {20 * std::cos(10 * Grado), -10 * std::sin(10 * Grado)}, Riferimento);
    EXPECT_THAT(In({8, 3}), testing::Contains("E 10 350..450"));
}

TEST_F(Estendi, RefusesWhatHasNoEndOrNoDirection)
{
    Verticale(30);
    CreaEntitaCerchioRaggio({}, Origine, 10);
    Polilinea({{{15, 0}}, {{17, 0}}, {{20, 0}}, {{20, 0}}});
    // The circle has no end, and the polyline's last segment has no length.
    EXPECT_EQ(In({10, 0}), Disegno());
    EXPECT_EQ(In({19, 0}), Disegno());
    EXPECT_EQ(utente.Righe.count("Impossibile estendere l'entità selezionata"), 2);
}

} // namespace
} // namespace korvine
