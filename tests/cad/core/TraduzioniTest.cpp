/*
 * Writes small phrase files, loads them and checks lookups in each language. The language is
 * global state, so every test ends by going back to Italian. Loading comes first, then the choice
 * of language, and the same loaded folder serves several languages.
 */
#include "cad/core/Traduzioni.h"

#include "platform/Esito.h"
#include "support/Ambiente.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace korvine {
namespace {

class TraduzioniTest : public testing::Test {
protected:
    void TearDown() override { ImpostaLingua(LinguaItaliana); }

    static QByteArray Voce(const QByteArray& origine, const QByteArray& traduzione)
    {
        return "<origin>" + origine + "</origin>\r\n<translate>" + traduzione + "</translate>\r\n";
    }

    CartellaDiProva m_cartella;
};

TEST_F(TraduzioniTest, LooksEnglishPhrasesUp)
{
    // The byte E0 is the single-byte form of à and must match the Unicode text. A backslash and n
    // in the file stand for a real line break.
    m_cartella.Scrivi("traduzioni_ENG.LAN", Voce("Annulla", " Cancel ") + Voce("ANNULLA", "Undo") + Voce("-", "dash") +
                                                Voce("Vuota", "") + Voce("Unit\xE0", "Units") +
                                                Voce("a > b <c>", "<a> > b") + Voce("Uno\\nDue", "One\\nTwo") +
                                                Voce("Manca %s", "%s is missing"));
    CaricaTraduzioni(m_cartella.Percorso());
    EXPECT_EQ(TraduciStringa("&Annulla"), "&Annulla");

    ImpostaLingua(LinguaInglese);
    // One leading ampersand and outer blanks are ignored, but a second ampersand defeats the match
    // and the text returns untouched. Exact case wins, so ANNULLA gives Undo; other spellings fall
    // back to Cancel. An empty translation leaves the original.
    const std::pair<QString, QString> casi[] = {{"&Annulla", "Cancel"},       {"annulla ", "Cancel"},
                                                {"&ANNULLA ", "Undo"},        {"AnnullA", "Cancel"},
                                                {"&An&nulla ", "&An&nulla "}, {"-", "-"},
                                                {"Vuota", "Vuota"},           {"Unità", "Units"},
                                                {"a > b <c>", "<a> > b"},     {"Uno\nDue", "One\nTwo"}};
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(TraduciStringa(testo), atteso);
    // Only the format is translated; the argument goes in as it is.
    EXPECT_EQ(TraduciFormato("Manca %s", "Annulla"), "Annulla is missing");
    EXPECT_EQ(Errore("Annulla").Motivo(), "Cancel");
}

TEST_F(TraduzioniTest, ChineseChangesFormsAndStandardDialogsButNotMessages)
{
    QStringEncoder codifica(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    m_cartella.Scrivi("traduzioni_CHN.LAN", codifica(QString::fromUtf8(Voce("Apri", "打开"))));
    CaricaTraduzioni(m_cartella.Percorso());

    ImpostaLingua(LinguaCinese);
    EXPECT_EQ(TraduciDizionario("&Apri"), "打开");
    // The same phrase is found by TraduciDizionario but stays Italian through TraduciStringa,
    // which messages use.
    EXPECT_EQ(TraduciStringa("&Apri"), "&Apri");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");

    ImpostaLingua(LinguaInglese);
    EXPECT_EQ(TraduciDizionario("&Apri"), "&Apri") << "a missing file leaves the texts Italian";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_F(TraduzioniTest, ShippedPhrasesKeepTheWordsThatFilesStore)
{
    CaricaTraduzioni(CartellaProgrammaDistribuita());
    ImpostaLingua(LinguaInglese);
    EXPECT_EQ(TraduciStringa("PALO"), "POLE");
    EXPECT_EQ(TraduciStringa("PIANTA"), "TREE");
    // CONTINUA is a name stored in drawings, so translating it would break the match.
    EXPECT_EQ(TraduciStringa("CONTINUA"), "CONTINUA");
}

TEST_F(TraduzioniTest, UnknownLanguagesCountAsEnglish)
{
    EXPECT_EQ(OttieniIndiceLingua(" chn "), LinguaCinese);
    EXPECT_EQ(OttieniNomeLingua("ger"), "German");
    EXPECT_EQ(NormalizzaCodiceLingua("italian "), "ITA");
    EXPECT_EQ(OttieniIndiceLingua("xyz"), LinguaInglese);
    // An index or a name that matches no language gives English, as an unknown code does.
    EXPECT_EQ(OttieniCodiceLingua(25), "ENG");
    EXPECT_EQ(NormalizzaCodiceLingua("Latin"), "ENG");
}

} // namespace
} // namespace korvine
