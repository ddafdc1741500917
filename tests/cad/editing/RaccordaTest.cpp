#include "ProvaTaglio.h"

namespace korvine {
namespace {

using Raccorda = ProvaTaglio;

TEST_F(Raccorda, CrossingLinesKeepThePickedArms)
{
    Linea({-5, 5}, {5, -5});
    Linea({-5, -5}, {5, 5});
    EXPECT_EQ(Dopo(Comando::Raccorda, {{-3, 3}, {3, 3}}), (Testi{"L -5,5 0,0", "L 0,0 5,5"}));
}

TEST_F(Raccorda, LinesThatDoNotMeetMoveTheirNearerEndsAlongTheirSlope)
{
    Linea({0, 0, 0}, {10, 0, 10});
    Linea({-5, 2}, {-5, 8});
    // The second click finds no line, since the first one is taken.
    EXPECT_EQ(Dopo(Comando::Raccorda, {{9, 0}, {8, 0}, {-5, 7}}), (Testi{"L -5,0,-5 10,0,10", "L -5,0 -5,8"}));
    EXPECT_TRUE(utente.Righe.contains("Linee raccordate"));
}

TEST_F(Raccorda, ALineThatEndsAtTheCornerDoesNotCollapse)
{
    Linea({0, 0}, {10, 0});
    Linea({10, -5}, {10, 5});
    EXPECT_EQ(Dopo(Comando::Raccorda, {{10.1, 0}, {10, 4}}), (Testi{"L 0,0 10,0", "L 10,0 10,5"}));
}

TEST_F(Raccorda, ParallelOrEmptyLinesChangeNothing)
{
    Linea({0, 0}, {10, 0});
    Linea({0, 2}, {10, 2});
    Linea({5, 5}, {5, 5});
    EXPECT_EQ(Dopo(Comando::Raccorda, {{1, 0}, {1, 2}}), Disegno());
    EXPECT_EQ(Dopo(Comando::Raccorda, {{1, 0}, {5, 5}}), Disegno());
    EXPECT_EQ(utente.Righe.count("Impossibile raccordare le linee selezionate"), 2);
}

} // namespace
} // namespace korvine
