#include "platform/Testo.h"

#include "platform/Codifica.h"
#include "platform/CodificaStringa.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

namespace korvine {

TEST(Testo, FieldsCountFromOneAndEndEmpty)
{
    const QStringList attesi = {"", "a", "b", "", "d", "", ""};
    for (int numero = 0; numero < attesi.size(); ++numero)
        EXPECT_EQ(CampoStringa("a,b,,d", numero), attesi[numero]) << numero;
    EXPECT_EQ(CampoStringa("a->b", 2, "->"), ">b");
    EXPECT_EQ(EstraiCampo("a->b", "->", 2), "b");
    EXPECT_EQ(EstraiCampo("a,b", "", 2), "");
}

TEST(Testo, AlignmentFillsOrCutsToTheWidth)
{
    EXPECT_EQ(CentraStringa("ab", 5, u'.'), ".ab..");
    EXPECT_EQ(CentraStringa("abcdefgh", 3), "abc");
    EXPECT_EQ(AllineaADestra("abcdef", 5), "abcde");
    EXPECT_EQ(AllineaADestra("ab", 4, u'0'), "00ab");
}

TEST(Testo, CaseReachesEveryLetterWhoseOtherCaseTheCodePagesHold)
{
    // A letter whose capital some single-byte page lacks stays as it is, so that the name still fits its field.
    const std::pair<QString, QString> maiuscole[] = {
        {"città az", "CITTÀ AZ"}, {"pozzo nº3 è", "POZZO Nº3 È"}, {"Скв1", "СКВ1"},
        {"ἀγρός ά", "ἈΓΡΌΣ Ά"},   {"Straße µm ÿ", "STRAßE µM ÿ"}, {"łódź", "ŁÓDŹ"},
    };
    for (const auto& [testo, atteso] : maiuscole)
        EXPECT_EQ(ConvertiMaiuscolo(testo), atteso) << testo.toStdString();
    EXPECT_EQ(CapitalizzaParole("\x01 VIGNA  d'ORO\t"), "Vigna  D'oro");
    EXPECT_EQ(CapitalizzaParole("èCOLE ÀNCORA"), "Ècole Àncora");
    EXPECT_EQ(TagliaSpazi(" \u00A0x\r\n"), "\u00A0x");
    EXPECT_TRUE(UgualiSenzaCaso("Layer", "LAYER"));
    EXPECT_TRUE(UgualiSenzaCaso("Vigna-è", "VIGNA-È"));
    EXPECT_TRUE(UgualiSenzaCaso("Pozzo Città", "POZZO CITTÀ"));
    EXPECT_FALSE(UgualiSenzaCaso("è", "e"));
    EXPECT_LT(ConfrontaSenzaCaso("ab", "ABC"), 0);
    EXPECT_GT(ConfrontaSenzaCaso("B", "a"), 0);
    EXPECT_EQ(ConfrontaSenzaCaso("скв", "СКВ"), 0);
    EXPECT_FALSE(IniziaConLettera("è"));
}

TEST(Testo, ReplacementSkipsCountsAndNeverRescans)
{
    EXPECT_EQ(SostituisciTesto("Palo e pALO.", "palo", "vite", {.Prima = 2}), "Palo e VITE.");
    EXPECT_EQ(SostituisciTesto("aAaa", "a", "aa", {.DistingueMaiuscole = true, .Massimo = 2}), "aaAaaa");
    EXPECT_EQ(SostituisciTesto("a_b_c", "_", "-", {.Prima = 2}), "a_b-c");
    EXPECT_EQ(SostituisciTesto("abc", "", "x"), "abc");
}

TEST(CodificaStringa, EveryPrintableCharacterComesBackFromOneLine)
{
    QString chiaro;
    for (int codice = ' '; codice < 256; ++codice)
        chiaro += CarattereAnsi(codice);
    // The key is random: enough rounds to meet all eight.
    for (int giro = 0; giro < 200; ++giro) {
        const QString mescolato = CodificaStringa(chiaro, ModoCodifica::Codifica);
        ASSERT_EQ(DividiRighe(mescolato).size(), 1);
        ASSERT_FALSE(mescolato.contains("0123456789"));
        ASSERT_EQ(CodificaStringa(mescolato, ModoCodifica::Decodifica), chiaro);
    }
    EXPECT_EQ(CodificaStringa("utente;1234", ModoCodifica::Decodifica), "");
    EXPECT_EQ(CodificaStringa(CodificaStringa("x", ModoCodifica::Codifica).left(5), ModoCodifica::Decodifica), "");
}

} // namespace korvine
