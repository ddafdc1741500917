#include "platform/JsonRighe.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(JsonRighe, FindsTheMemberWithThatVeryKey)
{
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
    EXPECT_EQ(TrovaValore("ora", righe), "12:30");
    EXPECT_EQ(TrovaValore("assente", righe), "");
    EXPECT_EQ(TrovaValoreEsatto("Max", righe), "");
    EXPECT_EQ(TrovaValoreEsatto("primo", righe), "1");
    EXPECT_EQ(TrovaValoreEsatto("due parole", righe), "x");
    EXPECT_EQ(TrovaValoreEsatto("due", righe), "");
}

TEST(JsonRighe, SplitsAnArray)
{
    const QStringList righe{R"("inclinMax" : [9],)", R"("inclin" : [21.5, 22, , 40],)"};
    EXPECT_EQ(TrovaArray("inclin", righe), QStringList({"21.5", "22", "", "40"}));
    EXPECT_EQ(TrovaArray("volt", righe), QStringList{""});
    EXPECT_EQ(TrovaArray("balle", {R"("balle" : ["12, rotte", "3"])"}), QStringList({"12, rotte", "3"}));
}

TEST(JsonRighe, WritesOneMemberALine)
{
    EXPECT_EQ(ElaboraLista({ElaboraValore("min", 2, -10), ElaboraBooleano("attivo", true)}),
              QStringList({"{", R"(    "min" : -10.00,)", R"(    "attivo" : true)", "}"}));
}

} // namespace
} // namespace korvine
