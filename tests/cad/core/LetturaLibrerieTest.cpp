/*
 * Feeds small in-memory texts to the readers of linetypes, hatch patterns and fonts, then compares
 * the parsed records or expects an Errore. Valid cases pin how names, elements and pen moves come
 * out, while refusal cases sit on the limits, such as 150 against 151 elements. A helper puts a
 * valid height shape before the font shapes under test.
 */
#include "cad/core/LetturaLibrerie.h"

#include "geometry/Angoli.h"
#include "platform/Esito.h"
#include "support/Ambiente.h"

#include <gmock/gmock.h>

namespace korvine {
namespace {

using enum TipoTratto;
using testing::ElementsAre;

MATCHER_P3(Mossa, penna, x, y, "")
{
    return arg.Penna == penna && CalcolaDistanza(arg.Spostamento, {double(x), double(y)}) < 1e-9;
}

InfoFonte FonteCon(const QStringList& forme)
{
    return LeggiFonte(QStringList{"; comment", "", "*0,4,test", "21,7,0,0"} + forme);
}

TEST(LetturaTipiLinea, ReadsEveryKindOfElement)
{
    const std::vector<InfoElementoTipoLinea> continua{{Linea, LunghezzaContinua}};
    // The sign picks the kind and the absolute value the length: -.25 is a gap of .25, 0 a dot.
    // With nothing long enough to draw, as in A,0,1e-9, the result is the continuous dash.
    const std::pair<QString, std::vector<InfoElementoTipoLinea>> casi[] = {
        {"A,.5, -.25 ,0,x-2x9", {{Linea, .5}, {Spazio, .25}, {Punto, 0}, {Croce, 2}}},
        {"A,1,[GAS,STANDARD,S=.1],-2", {{Linea, 1}, {Gruppo, 0, "[GAS,STANDARD,S=.1]]"}, {Spazio, 2}}},
        {"A,[GAS],3,,4", {{Gruppo, 0, "[GAS]]"}, {Linea, 3}}},
        {"A", continua},
        {"A,0,1e-9", continua},
    };
    for (const auto& [riga, attesi] : casi)
        EXPECT_EQ(LeggiTipiLinea({"*T", riga}).at(0).Elementi, attesi) << qPrintable(riga);
}

TEST(LetturaTipiLinea, CutsLongTextsAndDropsAHeaderWithoutElements)
{
    const auto tipi = LeggiTipiLinea({"; comment", " ", "*" + QString(40, 'n') + "," + QString(40, 'd'), "A,1", "*B"});
    ASSERT_EQ(tipi.size(), 1u);
    EXPECT_EQ(tipi[0].Nome, QString(25, 'N'));
    EXPECT_EQ(tipi[0].Descrizione, QString(30, 'd'));
}

TEST(LetturaTipiLinea, RefusesBadElements)
{
    EXPECT_NO_THROW(LeggiTipiLinea({"*T", "A" + QString(",1").repeated(150)}));
    for (const QString& riga : QStringList{"A,uno", "A,nan", "A,x", "A,1,[GAS,2", "A" + QString(",1").repeated(151)})
        EXPECT_THROW(LeggiTipiLinea({"*T", riga}), Errore) << qPrintable(riga);
}

TEST(LetturaTratteggi, ReadsFamiliesUpToTheLastLine)
{
    // A family without lines still counts, hence two. Angles come back within one turn, so -90
    // reads as 270 degrees, and the total adds absolute values: 5 + 2 + 0 = 7.
    const auto modelli =
        LeggiModelliTratteggio({"*vuoto", "*Prato, erba", "360,1,2,3,4", "; comment", "", "-90, 0,0, 0,1, 5,-2,0"});
    ASSERT_EQ(modelli.size(), 2u);
    EXPECT_EQ(modelli[1].Nome, "PRATO");
    const auto& linee = modelli[1].Linee;
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].AngoloLinea, 0);
    EXPECT_EQ(linee[0].Origine, (Punto2D{1, 2}));
    EXPECT_EQ(linee[0].DeltaX, 3);
    EXPECT_EQ(linee[0].DeltaY, 4);
    EXPECT_DOUBLE_EQ(linee[1].AngoloLinea, 3 * AngoloRetto);
    EXPECT_EQ(linee[1].Tratti, (std::vector<InfoTrattoTratteggio>{{Linea, 5}, {Spazio, 2}, {Punto, 0}}));
    EXPECT_EQ(linee[1].LunghezzaTotale, 7);
}

TEST(LetturaTratteggi, RefusesShortAndOverlongDefinitions)
{
    for (const QStringList& linee :
         {QStringList{"45,0,0"}, QStringList{"0,0,0,0,1" + QString(",1").repeated(151)}, QStringList(151, "0,0,0,0,1")})
        EXPECT_THROW(LeggiModelliTratteggio(QStringList{"*T"} + linee), Errore);
}

TEST(LetturaFonte, ReadsVectorsAndDisplacementsAcrossLines)
{
    // A leading zero means hexadecimal: 0x41 is A, and 014 is length 1 in direction 4, so (0,1).
    // The pen starts up, 1 lowers it, 2 lifts it. The pairs after 9 end at (0,0), and 0 ends the
    // shape before junk is read.
    const InfoFonte fonte = FonteCon({"*041,9,A", "014,1,0A2,021,8,(3,", "-4),2,9,(1,0),", "(0,2),(0,0),0,junk"});
    EXPECT_EQ(fonte.UnitaAltezza, 21);
    const Punto2D obliquo = Versore(PiGreco / 8) * std::sqrt(5.0);
    EXPECT_THAT(fonte.Caratteri['A'],
                ElementsAre(Mossa(false, 0, 1), Mossa(true, 10, 10), Mossa(true, obliquo.X, obliquo.Y),
                            Mossa(true, 3, -4), Mossa(false, 1, 0), Mossa(false, 0, 2)));
}

TEST(LetturaFonte, CarriesPenAndScaleOverAndSkipsWhatItDoesNotSupport)
{
    // Shape 65 leaves the pen down and the scale at 1 / 4 * 2, so 040 in shape 67 moves 2, not 4.
    // Shape 66 yields nothing because of its code 10, and its 2 does not lift the pen for 67.
    const InfoFonte fonte = FonteCon({"*65", "1,3,4,5,6,7,66,14,8,(9,9),14,4,9,4,2,; comment, 010", "*66",
                                      "010,10,(1,040),", "2,0", "*67", "040,0", "*256", "0", "*68", "010,0"});
    EXPECT_TRUE(fonte.Caratteri['A'].empty());
    EXPECT_TRUE(fonte.Caratteri['B'].empty());
    EXPECT_THAT(fonte.Caratteri['C'], ElementsAre(Mossa(true, 2, 0)));
    EXPECT_TRUE(fonte.Caratteri['D'].empty());
}

TEST(LetturaFonte, RefusesBadHeightsAndShapes)
{
    for (const QStringList& righe : {QStringList{}, {"*0"}, {"*0", "0,0"}, {"*0", "256,0"}})
        EXPECT_THROW(LeggiFonte(righe), Errore);
    // The last case multiplies the scale by 255 two hundred times, far past the largest double.
    for (const QString& forma :
         QStringList{"3,0,0", "uno", "-1", "8,(1,", "9,(1,1)", QString("4,255,").repeated(200) + "010"})
        EXPECT_THROW(FonteCon({"*65", forma}), Errore) << qPrintable(forma);
}

} // namespace
} // namespace korvine
