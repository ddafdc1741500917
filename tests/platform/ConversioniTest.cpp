/*
 * Checks the conversions between text and numbers, dates or formatted strings, each test setting
 * accepted texts beside ones that must be refused. Readers return an empty result for a bad text,
 * so a refusal is tested as false and never as a zero. Fast readers are held to a slower
 * reference: the standard library for short decimals, the QString overload for views. The tests
 * share no state and can run in any order.
 */
#include "platform/Conversioni.h"

#include "platform/Format.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <random>

namespace korvine {

TEST(Conversioni, RealsAreWholeFiniteAndWrittenWithAPoint)
{
    for (const auto& [testo, valore] :
         {std::pair{" 5000000.125\t", 5000000.125}, {"+.5", 0.5}, {"-1.", -1.0}, {"1E-3", 0.001}})
        EXPECT_EQ(LeggiReale(testo), valore) << testo;
    // The comma is refused as a decimal sign, and so is a number too large for a double, such as
    // 1e999, rather than read as infinity.
    for (const char* testo :
         {"", "-", ".", "1,5", "1 2", "1e", "+-1", "--1", "nan", "-inf", "1e999", "0x10", "1\u0131"})
        EXPECT_FALSE(LeggiReale(testo)) << testo;
}

TEST(Conversioni, ShortDecimalsReadAsTheStandardLibraryReadsThem)
{
    // The fixed seed gives the same 20,000 cases at each run, so a failure can be repeated.
    std::mt19937_64 caso(7);
    // Chosen around the limits of a double: 9007199254740993 is 2^53 + 1 and lies halfway between
    // two doubles, so it must go to the even one, 9007199254740992. In the same way
    // 4503599627370497.5 must give 4503599627370498.
    std::vector<std::string> testi = {"0",
                                      "-0.000",
                                      "000123",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "0.1",
                                      "5.",
                                      "1.0000000000000000000001",
                                      "123456789012345678",
                                      "1234567890123456789",
                                      ".000000000000000000001",
                                      "0.0000000000000000000001",
                                      "4503599627370497.5"};
    for (int i = 0; i < 20'000; ++i) {
        // The random shift of 0 to 63 bits varies the length, from 1 digit to 20; without it
        // nearly all numbers would be long.
        const auto cifre = std::to_string(caso() >> (caso() % 64));
        // The point may fall before the first digit or after the last, so ".123" and "123." both
        // occur.
        const auto punto = caso() % (cifre.size() + 1);
        testi.push_back((caso() % 2 ? "-" : "") + cifre.substr(0, punto) + '.' + cifre.substr(punto));
    }
    for (const std::string& testo : testi) {
        double atteso = 0;
        const bool negativo = testo.starts_with('-');
        std::from_chars(testo.data() + negativo, testo.data() + testo.size(), atteso);
        const std::optional<double> letto = LeggiRealeAscii(testo);
        ASSERT_TRUE(letto) << testo;
        // Bits are compared because == holds -0.0 equal to 0.0, and a lost sign in "-0.000" would
        // pass unseen.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*letto), std::bit_cast<std::uint64_t>(negativo ? -atteso : atteso))
            << testo;
    }
}

TEST(Conversioni, IntegersKeepToTheirRange)
{
    // A leading zero does not mean octal. Hexadecimal fills the 32 bits as a pattern, so $FFFFFFFF
    // is -1 and $100000000, one bit longer, is refused below.
    for (const auto& [testo, valore] : {std::pair{" +42 ", 42},
                                        {"-2147483648", INT_MIN},
                                        {"010", 10},
                                        {"$FF00", 0xFF00},
                                        {"0X1f", 31},
                                        {"$FFFFFFFF", -1}})
        EXPECT_EQ(LeggiIntero(testo), valore) << testo;
    for (const char* testo : {"", "1.5", "2147483648", "-2147483649", "$", "$-1", "$100000000", "12a"})
        EXPECT_FALSE(LeggiIntero(testo)) << testo;
    EXPECT_EQ(ConvertiIntero64("5000000000"), 5000000000);
    // This is 2^63, one more than the largest signed 64-bit value.
    EXPECT_FALSE(VerificaIntero("9223372036854775808"));

    // A view reads as its text does, the few digits of the quick way included.
    for (const char* testo : {" +42 ", "-2147483648", "010", "$FF00", "", "1.5", "2147483648", "12a", "-0", "007",
                              "999999999", "-999999999", "1000000000", "-", "--1", "-$10", "٣"})
        EXPECT_EQ(LeggiIntero(QStringView(QString(testo))), LeggiIntero(QString(testo))) << testo;
}

TEST(Conversioni, PlainNumbersAreThoseThatReadAtOnce)
{
    // Whatever passes as plain must also be readable; 18 digits are still plain, 19 are not.
    for (const char* testo : {"0", "-5", "500000.125", ".5", "5.", "-0.000", "123456789012345678"}) {
        EXPECT_TRUE(NumeroSemplice(QString(testo))) << testo;
        EXPECT_TRUE(LeggiReale(QString(testo))) << testo;
    }
    // Not plain does not mean not a number: " 1", "+1" and "1e5" are refused here only because
    // they need the full reader.
    for (const char* testo : {"", "-", ".", "1.2.3", " 1", "+1", "1e5", "1234567890123456789", "--1", "1,5"})
        EXPECT_FALSE(NumeroSemplice(QString(testo))) << testo;
}

TEST(Conversioni, DatesAreDayMonthYear)
{
    EXPECT_EQ(LeggiData(" 29-2-2024 "), QDate(2024, 2, 29));
    // A year of two digits falls in this century: 24 is 2024.
    EXPECT_EQ(LeggiData("01-03-24"), QDate(2024, 3, 1));
    for (const char* testo : {"", "12", "29-02-2023", "1/3/2024", "1-3-", "1-3-2024-5"})
        EXPECT_FALSE(VerificaData(testo)) << testo;
}

TEST(Conversioni, NumbersAsText)
{
    // The sum is really 0.30000000000000004; the text drops the digits that are only rounding
    // noise.
    EXPECT_EQ(TestoReale(0.1 + 0.2), "0.3");
    EXPECT_EQ(TestoReale(5000000), "5000000");
    EXPECT_EQ(TestoReale(-1e-7), "-1E-7");
    EXPECT_EQ(TestoReale(1.5e20), "1.5E20");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(TestoDecimali(-0.0004, 3), "0.000");
    // A minus, 309 whole digits, the point and 255 decimals: the 1000 asked for are cut to 255.
    EXPECT_EQ(TestoDecimali(-1.7e308, 1000).size(), 1 + 309 + 1 + 255);
}

TEST(Conversioni, HalvesRoundToEven)
{
    EXPECT_EQ(ArrotondaDecimali(0.5, 0), 0);
    EXPECT_EQ(ArrotondaDecimali(1.5, 0), 2);
    EXPECT_EQ(ArrotondaDecimali(2.5, 0), 2);
    EXPECT_EQ(ArrotondaDecimali(5000000.12345, 3), 5000000.123);
    // Scaling by 10^20 would pass the range of a double, so the value must come back as it was.
    EXPECT_EQ(ArrotondaDecimali(1e300, 20), 1e300);
}

TEST(Format, FillsWidthsAndPrecisions)
{
    EXPECT_EQ(Format("%.3f , %12.1f|%f", 500000.12345, 5000000, 1.5f), "500000.123 ,    5000000.0|1.50");
    // Each star takes an argument of its own before the value: width 7, then precision 2.
    EXPECT_EQ(Format("%*.*f%%", 7, 2, 12.345678), "  12.35%");
    // Width counts letters, not bytes: "è" gets three blanks though it takes two bytes in UTF-8.
    EXPECT_EQ(Format("%-4s|%4.2s|%s", "è", QString("abc"), 7), "è   |  ab|7");
    EXPECT_EQ(Format("%4d %.3d %2.2x", std::size_t(12), -7, 10), "  12 -007 0A");
    // Text put in is not scanned again, so specifiers inside an argument stay as they are.
    EXPECT_EQ(Format("%s %s", "%s", "%1"), "%s %1");
}

TEST(Format, BadSpecifiersPrintAsTheyStand)
{
    EXPECT_EQ(Format("%n 5% %s %s %", "a"), "%n 5% a %s %");
    // A specifier that does not suit its argument still uses it up: 1.5 goes with %d and "x" with
    // %f, which leaves 3 for the last %d.
    EXPECT_EQ(Format("%d %f %d", 1.5, "x", 3), "%d %f 3");
    EXPECT_EQ(Format("%99999999999f %.*f", 1.5), "%99999999999f %.*f");
}

} // namespace korvine
