/*
 * Checks which names NomeServerSicuro accepts.
 */
#include "farm/server/NomiServer.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(NomiServer, RefusesWhatLeavesTheFolder)
{
    for (const char* buono : {"pw77", "M1_x_B_20240501.TRK", "a.b", "Blocco 1"})
        EXPECT_TRUE(NomeServerSicuro(buono)) << buono;
    // Two dots are refused even inside a name, while the single one in "a.b" passes.
    for (const char* cattivo : {"", " ", "..", "a..b", "../pw77", "a/b", "a\\b", "a\tb", "pw77\n"})
        EXPECT_FALSE(NomeServerSicuro(cattivo)) << cattivo;
}

} // namespace
} // namespace korvine
