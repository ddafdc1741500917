/*
 * Checks the pieces from which a PDF is put together: compressed streams, numbers and text
 * strings. Streams are unpacked again with zlib and compared with their source, while numbers and
 * text are compared with the exact characters expected.
 */
#include "platform/OggettiPDF.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace korvine {
namespace {

std::string Decomprimi(const std::string& compresso, std::size_t lunghezza)
{
    // The spare byte keeps the buffer from being empty when the stream is. On entry `scritti`
    // holds the room available, on return the bytes written, to which the string is then cut.
    std::string dati(lunghezza + 1, '\0');
    uLongf scritti = static_cast<uLongf>(dati.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(dati.data()), &scritti,
                         reinterpret_cast<const Bytef*>(compresso.data()), static_cast<uLong>(compresso.size())),
              Z_OK);
    dati.resize(scritti);
    return dati;
}

TEST(OggettiPDF, StreamsComeBackWholeAndAreTheSameWhateverTheThreads)
{
    // Page marks with some noise in them: long enough for several pieces, and one empty stream.
    std::mt19937 caso(7);
    // A fixed seed and plain remainders give the same text on every run and with every standard
    // library. The views below point into this string, so it must not change after they are made.
    std::string lungo;
    while (lungo.size() < 900'000)
        lungo += std::to_string(caso() % 30000) + ' ' + std::to_string(caso() % 20000) + " l\n";
    const std::vector<std::string_view> flussi{lungo, "", "q 1 0 0 1 0 0 cm Q\n",
                                               std::string_view(lungo).substr(0, 262'144)};
    const std::vector<std::string> uno = Comprimi(flussi, 1);
    // The result for one thread is the reference, and each other count must match it byte for
    // byte, even 7, which is more than there are streams.
    for (const int fili : {2, 3, 7})
        EXPECT_EQ(Comprimi(flussi, fili), uno) << fili;
    for (std::size_t i = 0; i < flussi.size(); ++i)
        EXPECT_EQ(Decomprimi(uno[i], flussi[i].size()), flussi[i]) << i;
    EXPECT_LT(uno[0].size(), lungo.size() / 2);
}

TEST(OggettiPDF, NumbersAreWrittenAsAPdfReadsThem)
{
    // Four decimals are kept unless told otherwise, and trailing zeros go: 0.28346456 becomes
    // 0.2835. What rounds to zero loses its minus sign, and small numbers get no exponent, which
    // PDF syntax does not know.
    const std::pair<double, const char*> casi[] = {{0, "0"},
                                                   {-0.00001, "0"},
                                                   {12, "12"},
                                                   {-3.5, "-3.5"},
                                                   {0.28346456, "0.2835"},
                                                   {1e-7, "0"},
                                                   {-2540.00004, "-2540"},
                                                   {123456789.125, "123456789.125"}};
    for (const auto& [numero, atteso] : casi) {
        std::string uscita;
        ScriviNumero(uscita, numero);
        EXPECT_EQ(uscita, atteso) << numero;
    }
    std::string fine;
    ScriviNumero(fine, 0.028346456693, 8);
    EXPECT_EQ(fine, "0.02834646");
    // Text becomes UTF-16 in hexadecimal behind a byte order mark, so the two UTF-8 bytes of the
    // last letter turn into the single unit 00E8.
    EXPECT_EQ(TestoPDF("Vigna è"), "<FEFF005600690067006E0061002000E8>");
}

} // namespace
} // namespace korvine
