#include "cad/core/Entita.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

// An area's islands and its rare texts share one block: dropping, copying or emptying the one keeps the other.
TEST(Entita, TheIslandsAndTheRareTextsOfARecordKeepEachOther)
{
    InfoEntita area{.TipoEntita = Genere::Area};
    area.ImpostaNomeLayer("CONFINI");
    area.Figli.push_back({.TipoEntita = Genere::Isola});
    area.ImpostaCommento("vigna");

    InfoEntita copia = area;
    copia.Figli.clear();
    EXPECT_TRUE(copia.Figli.empty());
    EXPECT_EQ(copia.NomeLayer(), "CONFINI");
    EXPECT_EQ(copia.Commento(), "vigna");

    area.ImpostaNomeLayer("");
    area.ImpostaCommento("");
    ASSERT_EQ(area.Figli.size(), 1U);
    EXPECT_EQ(area.Figli[0].TipoEntita, Genere::Isola);
    EXPECT_TRUE(area.NomeLayer().isEmpty());
}

} // namespace
} // namespace korvine
