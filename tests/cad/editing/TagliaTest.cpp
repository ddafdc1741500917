/*
 * Runs the trim command: the selected entities cut the picked one, and the piece under the pick
 * goes. In gives the drawing after a single pick and leaves the next call to start from the same
 * entities, while the last test keeps one command open over several clicks. The expected texts
 * list the trimmed entity and not the references that cut it.
 */
#include "cad/editing/Taglia.h"

#include "ProvaTaglio.h"
#include "cad/entities/Aree.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

struct Taglia : ProvaTaglio {
    static Testi In(Punto2D presa) { return Dopo(Comando::Taglia, {presa}); }
};

TEST_F(Taglia, ALineLosesThePickedPieceEvenWhenPickedJustBeyondAnEnd)
{
    Linea({0, 0, 0}, {10, 0, 10});
    Verticale(3);
    Verticale(7);
    // When the middle goes, each piece left runs from an original end to its cut, so the second is
    // written from 10 back to 7, with the heights taken along the slope.
    EXPECT_EQ(In({5, 0}), (Testi{"L 0,0 3,0,3", "L 10,0,10 7,0,7"}));
    EXPECT_EQ(In({-0.1, 0}), Testi{"L 3,0,3 10,0,10"});
    EXPECT_EQ(In({10.1, 0}), Testi{"L 0,0 7,0,7"});
}

TEST_F(Taglia, ATouchAtAnEndAndAFrozenReferenceCutNothing)
{
    Linea({0, 0}, {10, 0});
    Verticale(10);
    // This line would cut at 5, but its layer state leaves it out although it is selected.
    Linea({5, -5}, {5, 5}, {.Selezione = Selezionato, .StatoLayer = 1});
    EXPECT_EQ(In({2, 0}), Testi{"L 0,0 10,0"});
    EXPECT_TRUE(utente.Righe.contains("Impossibile tagliare l'entità selezionata"));
}

TEST_F(Taglia, EveryKindOfReferenceCuts)
{
    Linea({-30, 3}, {30, 3});
    EllisseTra(0, 90, Riferimento);
    CreaEntitaCerchioRaggio(Riferimento, Origine, 5);
    Polilinea({{{-20, 0}, 1}, {{-20, 9}}}, Riferimento);
    CreaArea(Riferimento, {}, std::array{Origine + Punto3D{20, 0}, Origine + Punto3D{26, 0}, Origine + Punto3D{20, 6}});
    // At height 3 the circle of radius 5 crosses at 4 and the ellipse of half axes 10 and 5 at 8,
    // so the pick at 6 loses 4..8.
    EXPECT_EQ(In({6, 3}), (Testi{"L -30,3 4,3", "L 30,3 8,3"}));
    EXPECT_EQ(In({-10, 3}), (Testi{"L -30,3 -20,3", "L 30,3 -4,3"}));
    EXPECT_EQ(In({28, 3}), Testi{"L -30,3 23,3"});
}

TEST_F(Taglia, AnArcThatEndsOnTheLineCutsIt)
{
    for (int gradi = 1; gradi < 60; gradi += 7) {
        AzzeraDatabase();
        // The line is twice as long as the radius, so the arc starts at its middle, give or take
        // rounding; several angles are tried because the rounding differs with each.
        Linea({}, ConQuota(AGradi(gradi) * 2, 0));
        ArcoTra(gradi, 100, Riferimento);
        EXPECT_NE(In(AGradi(gradi) * 1.5), Disegno()) << gradi;
    }
}

TEST_F(Taglia, AnArcAcrossEastKeepsItsAnglesWithinATurn)
{
    ArcoTra(350, 400);
    for (const double gradi : {10, 20})
        Linea({}, ConQuota(AGradi(gradi) * 2, 0), Riferimento);
    // The cuts lie at 370 and 380 in the arc's own range 350..400. What is left from 370 to 400 is
    // written 10..40, with its start back inside the first turn.
    EXPECT_EQ(In(AGradi(351)), Testi{"A 10 10..40"});
    EXPECT_EQ(In(AGradi(15)), (Testi{"A 10 350..370", "A 10 20..40"}));
    EXPECT_EQ(In(AGradi(39)), Testi{"A 10 350..380"});
    // Called directly, with a pick one degree before the start, it still drops the first piece.
    EXPECT_TRUE(TagliaEntitaSelezionata({}, *CercaEntitaAlPunto(Origine.XY() + AGradi(0)), Origine.XY() + AGradi(349)));
    EXPECT_EQ(Disegno(), Testi{"A 10 10..40"});
}

TEST_F(Taglia, ACircleNeedsTwoDistinctCuts)
{
    CreaEntitaCerchioRaggio({}, Origine, 10);
    Verticale(-10);
    EXPECT_EQ(In({0, 10}), Testi{"C 10"});
    Verticale(5);
    EXPECT_EQ(In({10, 0}), Testi{"A 10 60..300"});
    // The line at -10 only touches the circle, at 180, and could not cut it alone; beside the cut
    // at 60 it bounds the piece that goes.
    EXPECT_EQ(In({0, 10}), Testi{"A 10 180..420"});
}

TEST_F(Taglia, AWholeEllipseIsCutAlsoWhereItStarts)
{
    EllisseTra(0, 360);
    Verticale(5);
    EXPECT_EQ(In({10, 0}), Testi{"E 10 60..300"});
    Linea({6, 0}, {20, 0}, Riferimento);
    // The new reference cuts at 0, where the ellipse starts. The pick lies at about 37 degrees, so
    // 0..60 goes.
    EXPECT_EQ(In({8, 3}), Testi{"E 10 60..360"});
}

TEST_F(Taglia, APolylineKeepsAVertexJustBeforeTheCutAndRepeatsNone)
{
    Polilinea({{{0, 0, 0}}, {{10, 0, 10}}, {{20, 0, 0}}, {{30, 0}}, {{30, 10}}});
    Verticale(10.1);
    Verticale(20);
    // The cut at 10.1 has height 9.9 and stays apart from the vertex at 10, while the cut at 20
    // falls on a vertex that must be written once.
    EXPECT_EQ(In({15, 0}), (Testi{"O 0,0 10,0,10 10.1,0,9.9", "O 20,0 30,0 30,10"}));
    EXPECT_EQ(In({5, 0}), Testi{"O 10.1,0,9.9 20,0 30,0 30,10"});
    EXPECT_EQ(In({30, 5}), Testi{"O 0,0 10,0,10 20,0"});
}

TEST_F(Taglia, AClosedSmoothPolylineOpensIntoSmoothParts)
{
    const int testa = Polilinea({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}});
    Database.ListaEntita.Modifica(testa).FattoreLarghezza = 1;
    Verticale(4);
    // The two parts meet at 0,0, the old start, and stay separate polylines, each keeping the
    // smoothing set on the head.
    EXPECT_EQ(In({10, 5}), (Testi{"O 0,0 4,0 smooth", "O 4,10 0,10 0,0 smooth"}));
}

TEST_F(Taglia, AnAreaTakesTheSelectedAreasAsIslandsAndLeavesOtherReferences)
{
    const auto area = [](const Attributi& attributi, double x, double lato) {
        const Punto3D angolo = Origine + Punto3D{x, x};
        CreaArea(attributi, {}, std::array{angolo, angolo + Punto3D{lato, 0}, angolo + Punto3D{0, lato}});
    };
    area({}, 0, 40);
    Verticale(-5);
    EXPECT_EQ(In({20, 0}), Testi{"R 0"});
    // Both triangles fit inside the big one without meeting: the first reaches x + y = 7, the
    // second goes from 16 to 19.
    area(Riferimento, 2, 3);
    area(Riferimento, 8, 3);
    EXPECT_EQ(In({20, 0}), Testi{"R 8"});
}

TEST_F(Taglia, EachPickIsAnUndoOfItsOwnAndAMissKeepsTheCommand)
{
    Linea({0, 0}, {10, 0});
    Verticale(3);
    Verticale(7);
    Avvia(Comando::Taglia);
    Clic({50, 50});
    EXPECT_TRUE(utente.Righe.contains("Entità non trovata o non valida"));
    EXPECT_NE(StatoComando.Codice, Comando::Nessuno);
    Clic({1, 0});
    Clic({9, 0});
    EXPECT_EQ(Disegno(), Testi{"L 3,0 7,0"});
    InoltraTastoDestro();
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
    // Only the click at 9 is undone, so the end at 10 comes back and the piece before 3 stays
    // away.
    AnnullaUltimaOperazione();
    EXPECT_EQ(Disegno(), Testi{"L 3,0 10,0"});
}

} // namespace
} // namespace korvine
