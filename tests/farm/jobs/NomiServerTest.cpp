/*
 * Decides which names may be joined to a server path; a refused machine name gives an empty path
 * instead of one outside the folder.
 */
#include "farm/jobs/NomiServer.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(NomiServer, RefuseWhatWouldLeaveTheFolder)
{
    for (const char* buono : {"M1", "M1_x_B_20240501.TRK", "Trattore 3", "a.b"})
        EXPECT_TRUE(NomeServerSicuro(buono)) << buono;
    // Two dots are refused even inside a name, and so are control characters.
    for (const char* cattivo :
         {"", "  ", ".", "..", "../Korvine", "a/b", "a\\b", "a..b", "M1\n", "M1\t2", "M1\x7f", "M1\u0085"})
        EXPECT_FALSE(NomeServerSicuro(cattivo)) << cattivo;
    EXPECT_EQ(CartellaMacchinaServer("/SW/Dravelt/C7/", "M1"), "/SW/Dravelt/C7/M1/");
    EXPECT_EQ(CartellaMacchinaServer("/SW/Dravelt/C7/", "../C8"), "");
}

} // namespace
} // namespace korvine
