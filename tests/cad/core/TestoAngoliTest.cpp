/*
 * A quarter turn, 100 times PiGreco / 200, must read as 0 here; the global settings are reset
 * afterwards.
 */
#include "cad/core/TestoAngoli.h"

#include "cad/core/Impostazioni.h"

#include <gtest/gtest.h>

namespace korvine {

TEST(TestoAngoli, FollowsTheSurveyorsConvention)
{
    Impostazioni.Angoli = {.UnitaAngoli = PiGreco / 200, .DirezioneAngoli = 1, .SensoAngoli = 1};
    EXPECT_EQ(LeggiAngolo(" 100 "), 0.0);
    EXPECT_FALSE(LeggiAngolo("nord"));
    Impostazioni = {};
}

} // namespace korvine
