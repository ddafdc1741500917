/*
 * Pins the conversions between palette indexes, colours, DXF numbers and typed text. The exact
 * lookup gives nothing for a colour outside the palette, where the DXF conversion still picks a
 * number. The last test switches the global language, so it puts Italian back for the tests that
 * expect Italian names.
 */
#include "cad/core/Colori.h"

#include "cad/core/Traduzioni.h"
#include "support/Ambiente.h"

#include <gmock/gmock.h>

namespace korvine {
namespace {

TEST(Colori, IndexesAndColoursConvertBothWays)
{
    const std::pair<int, Colore> casi[] = {
        {1, ColoreRgb(255, 0, 0)},      {7, Bianco},
        {8, ColoreRgb(65, 65, 65)},     {11, ColoreRgb(255, 170, 170)},
        {63, ColoreRgb(173, 189, 126)}, {146, ColoreRgb(0, 78, 104)},
        {249, ColoreRgb(79, 53, 59)},   {254, ColoreRgb(190, 190, 190)},
    };
    for (const auto& [indice, colore] : casi) {
        EXPECT_EQ(ColoreDaIndice(indice), colore);
        EXPECT_EQ(IndiceDaColore(colore), indice);
    }
    for (const int indice : {-5, 0, 256})
        EXPECT_EQ(ColoreDaIndice(indice), Nero);
    // White sits at both 7 and 255; the reverse lookup in the table above answers 7.
    EXPECT_EQ(ColoreDaIndice(255), Bianco);
    EXPECT_EQ(IndiceDaColore(Nero), std::nullopt);
    EXPECT_EQ(IndiceDaColore(ColoreRgb(1, 2, 3)), std::nullopt);
}

TEST(Colori, AnyColourHasADxfNumberAndGreysStayGrey)
{
    // The negative values are not colours: -1 and -2 become 256 and 0, which in DXF mean by layer
    // and by block. Black has no palette entry and still gets 250.
    const std::pair<Colore, int> casi[] = {
        {-1, 256},      {-2, 0},        {Nero, 250},    {Bianco, 7},     {0x0000FF, 1}, {0x0000FE, 10}, {0x7F0000, 178},
        {0x123456, 42}, {0x7F7F80, 26}, {0x707890, 34}, {0x404040, 251}, {0x808080, 9}, {0xC0C0C0, 9},  {0x141020, 15},
    };
    for (const auto& [colore, indice] : casi)
        EXPECT_EQ(IndiceColoreDXF(colore), indice) << std::hex << colore;
    // A palette colour keeps its entry; of two that share a colour, the lower.
    for (int indice = 1; indice <= 255; ++indice)
        EXPECT_EQ(IndiceColoreDXF(ColoreDaIndice(indice)), IndiceDaColore(ColoreDaIndice(indice))) << indice;
    EXPECT_EQ(IndiceColoreDXF(ColoreDaIndice(208)), 208);
}

TEST(Colori, TypedColoursAreReadOrRefused)
{
    EXPECT_EQ(NomeIndiceColore(4), "Ciano");
    EXPECT_EQ(NomeIndiceColore(8), "8");
    for (const char* testo : {" rosso ", "1", "Colore 1"})
        EXPECT_EQ(IndiceDaTesto(testo), 1) << testo;
    for (const char* testo : {"", "257", "-1", "viola"})
        EXPECT_EQ(IndiceDaTesto(testo), std::nullopt) << testo;
    // The low byte is red: 0x0C, 0x1E and 0x04 read as 12, 30 and 4.
    EXPECT_EQ(ColoreDaTestoRgb(TestoRgb(0x041E0C)), ColoreRgb(12, 30, 4));
    for (const char* testo : {"12,300,4", "12,,4", "1,2", "1,2,3,4"})
        EXPECT_EQ(ColoreDaTestoRgb(testo), std::nullopt) << testo;
}

TEST(Colori, NamesShowInTheUsersLanguageAndReadInAnyOfThem)
{
    CaricaTraduzioni(CartellaProgrammaDistribuita());
    const std::pair<int, QString> lingue[] = {
        {LinguaItaliana, "Rosso"}, {LinguaInglese, "Red"}, {LinguaCinese, "红色"}};
    for (const auto& [lingua, rosso] : lingue) {
        ImpostaLingua(lingua);
        EXPECT_EQ(NomeIndiceColore(1), rosso) << lingua;
        // Every spelling is tried under each language, since the active one decides what is shown
        // but not what is read: "RED" gives 1 even while Chinese is active.
        const std::pair<QString, int> scritti[] = {{" rosso ", 1},  {"RED", 1},      {"红色", 1},
                                                   {"Colore 3", 3}, {"colour 3", 3}, {"颜色 3", 3}};
        for (const auto& [testo, indice] : scritti)
            EXPECT_EQ(IndiceDaTesto(testo), indice) << lingua << testo.toStdString();
        EXPECT_TRUE(DiceNome(" bylayer", "DaLayer")) << lingua;
        EXPECT_TRUE(DiceNome("随块", "DaBlocco")) << lingua;
        EXPECT_FALSE(DiceNome("随块", "DaLayer")) << lingua;
    }
    ImpostaLingua(LinguaItaliana);
}

} // namespace
} // namespace korvine
