/*
 * Checks how members are found, split, written and replaced in text that is only roughly JSON. The
 * lookups take the lines of a file as a string list and the writers give such a list back, while
 * CambiaMembri turns the bytes of a whole file into new bytes. The cases share no state.
 */
#include "platform/JsonRighe.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(JsonRighe, FindsTheMemberWithThatVeryKey)
{
    // Several of these lines would stop a strict JSON parser: a missing colon, a bare key,
    // unescaped quotes inside a value. Near misses stand before the right line, so a search that
    // took the first line holding the key would fail: ipBox2 comes before ipBox, and the value of
    // nome holds ID before the real ID does.
    const QStringList righe{"{",
                            "ipBox without a colon",
                            R"(  "ipBox2" : "10.0.0.2",)",
                            R"(  "nome" : "ID "2:1", Max",)",
                            R"(  "ipBox":"10.0.0.1" ,)",
                            R"(  ID : 7,)",
                            R"(  "oraLocale" : 12:30)",
                            R"({"primo":1,)",
                            R"( " due parole ", : x)"};
    EXPECT_EQ(TrovaValore("ipBox", righe), "10.0.0.1");
    EXPECT_EQ(TrovaValore("ID", righe), "7");
    EXPECT_EQ(TrovaValore("nome", righe), R"(ID "2:1", Max)");
    // No key is called ora, so TrovaValore settles for oraLocale, and the value keeps its own
    // colon. A key that matches whole still wins over a longer one that stands earlier, as with
    // ipBox.
    EXPECT_EQ(TrovaValore("ora", righe), "12:30");
    EXPECT_EQ(TrovaValore("assente", righe), "");
    // TrovaValoreEsatto accepts whole keys only: Max occurs just inside a value and due merely
    // begins a key, so both give an empty string.
    EXPECT_EQ(TrovaValoreEsatto("Max", righe), "");
    EXPECT_EQ(TrovaValoreEsatto("primo", righe), "1");
    EXPECT_EQ(TrovaValoreEsatto("due parole", righe), "x");
    EXPECT_EQ(TrovaValoreEsatto("due", righe), "");
}

TEST(JsonRighe, SplitsAnArray)
{
    const QStringList righe{R"("inclinMax" : [9],)", R"("inclin" : [21.5, 22, , 40],)"};
    // The gap between two commas stays as an empty element, so 40 keeps its place as the fourth
    // value.
    EXPECT_EQ(TrovaArray("inclin", righe), QStringList({"21.5", "22", "", "40"}));
    // An array that is not there gives a list of one empty string, not an empty list.
    EXPECT_EQ(TrovaArray("volt", righe), QStringList{""});
    EXPECT_EQ(TrovaArray("balle", {R"("balle" : ["12, rotte", "3"])"}), QStringList({"12, rotte", "3"}));
}

TEST(JsonRighe, WritesOneMemberALine)
{
    EXPECT_EQ(ElaboraLista({ElaboraValore("min", 2, -10), ElaboraBooleano("attivo", true)}),
              QStringList({"{", R"(    "min" : -10.00,)", R"(    "attivo" : true)", "}"}));
}

TEST(JsonRighe, ChangesOnlyTheValuesThatItSetsByteForByte)
{
    // The first key stands in every sample but the empty one and has its value replaced in place;
    // the second stands in none and has to be added.
    const std::vector<MembroNuovo> membri{{"OreSostOlio", "250"}, {"MaxTemp9", "45.00"}};
    // An added member copies the line break and indent of the file, CRLF and a tab in the first
    // sample, and the member before it gains the comma it lacked. Where the closing brace is
    // missing, it is written too.
    for (const auto& [prima, dopo] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
             // Another maker's spacing, line breaks and keys it does not know; a member added before the brace.
             {"{\r\n\t\"OreSostOlio\":500 ,\r\n\t\"Firmware\": \"2.1,b\",\r\n\t\"MinTemp1\" : 10.125\r\n}\r\n",
              "{\r\n\t\"OreSostOlio\":250 ,\r\n\t\"Firmware\": \"2.1,b\",\r\n\t\"MinTemp1\" : 10.125,\r\n"
              "\t\"MaxTemp9\" : 45.00\r\n}\r\n"},
             // No last line break, and a value that was no number.
             {"{\n  \"OreSostOlio\" : many,\n  \"x\" : 1\n}", "{\n  \"OreSostOlio\" : 250,\n  \"x\" : 1,\n  "
                                                              "\"MaxTemp9\" : 45.00\n}"},
             // One line, and a file cut short before its brace.
             {"{\"OreSostOlio\": 5, \"y\": 2}\n", "{\"OreSostOlio\": 250, \"y\": 2,\n\"MaxTemp9\" : 45.00\n}\n"},
             {"{\n    \"OreSostOlio\" : 5,\n    \"y\" : 2", "{\n    \"OreSostOlio\" : 250,\n    \"y\" : 2,\n"
                                                            "    \"MaxTemp9\" : 45.00\n}\n"},
             {"", "{\n    \"OreSostOlio\" : 250,\n    \"MaxTemp9\" : 45.00\n}\n"}})
        EXPECT_EQ(CambiaMembri(prima, membri), dopo) << prima.toStdString();
    EXPECT_EQ(CambiaMembri("{\n \"a\" : 1\n}\n", {}), "{\n \"a\" : 1\n}\n");
}

} // namespace
} // namespace korvine
