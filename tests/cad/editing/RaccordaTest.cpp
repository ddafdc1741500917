/*
 * Checks the command that joins two picked lines at their corner, by comparing the drawing after
 * the clicks with the expected lines. The cases cover trimming, extending and refusal, where the
 * drawing must stay as it was.
 */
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
    // This line climbs 1 for each unit of X, so carrying it back to X -5 takes its end to Z -5,
    // while the other line stays at 0.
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
    // The corner is the first line's own end, so that line stays whole; the click at Y 4 keeps the
    // second line's upper half.
    EXPECT_EQ(Dopo(Comando::Raccorda, {{10.1, 0}, {10, 4}}), (Testi{"L 0,0 10,0", "L 10,0 10,5"}));
}

TEST_F(Raccorda, ParallelOrEmptyLinesChangeNothing)
{
    Linea({0, 0}, {10, 0});
    Linea({0, 2}, {10, 2});
    Linea({5, 5}, {5, 5});
    // Dopo undoes its command, so Disegno gives the untouched drawing whichever argument is
    // evaluated first.
    EXPECT_EQ(Dopo(Comando::Raccorda, {{1, 0}, {1, 2}}), Disegno());
    EXPECT_EQ(Dopo(Comando::Raccorda, {{1, 0}, {5, 5}}), Disegno());
    EXPECT_EQ(utente.Righe.count("Impossibile raccordare le linee selezionate"), 2);
}

TEST_F(Raccorda, LinesAllButParallelAreRefusedRatherThanSentFarOutsideTheDrawing)
{
    // Their corner lies 10,000 km east; one 300 m off two lines 100 m long in a field of a kilometre is still a corner.
    Linea({500000, 5000000}, {500100, 5000000});
    // It falls 0.00002 over 100, so closing the gap of 2 takes 10,000,000 metres.
    Linea({500000, 5000002}, {500100, 5000001.99998});
    EXPECT_EQ(Dopo(Comando::Raccorda, {{500050, 5000000}, {500050, 5000002}}), Disegno());
    EXPECT_TRUE(utente.Righe.contains("Impossibile raccordare le linee selezionate: il loro angolo cade lontano dal "
                                      "disegno"));

    Linea({499000, 4999000}, {500000, 5000000});
    Linea({500300, 5000300}, {500300, 5000290});
    Linea({500000, 5000400}, {500100, 5000400});
    const Testi dopo = Dopo(Comando::Raccorda, {{500300, 5000295}, {500050, 5000400}});
    // The three earlier lines are still in the drawing, so only the last two entries are compared.
    EXPECT_EQ(std::vector(dopo.end() - 2, dopo.end()),
              (Testi{"L 500300,5000400 500300,5000290", "L 500000,5000400 500300,5000400"}));
}

} // namespace
} // namespace korvine
