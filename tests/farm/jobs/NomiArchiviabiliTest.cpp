/*
 * Checks how text is fitted to a table field, by code page and by width, and how long names are
 * shortened. One NomiCambiati takes many texts in turn, returns what can be stored for each and
 * remembers the changes, so that a single report can tell them all at the end.
 */
#include "farm/jobs/NomiArchiviabili.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

PaginaCodici Pagina(int numero)
{
    return PaginaCodici::DaNumero(numero).value();
}

TEST(NomiArchiviabili, ATextKeepsWhatItsFieldsPageHoldsAndIsCutOnlyBetweenLetters)
{
    struct Caso {
        QString Testo;
        int Pagina;
        int Larghezza;
        QString Memorizzato;
    };
    // A letter missing from the page falls back to its base letter, as ř does in 1252 where ž
    // stays, or to one underscore if it has none. In UTF-8 each Chinese character takes three
    // bytes, so a width of 7 holds two of them.
    const Caso casi[] = {
        {"Zámek Řež Ō", 1250, 50, "Zámek Řež O"},
        {"Zámek Řež", 1252, 50, "Zámek Rež"},
        {"Ферма 王", 1250, 50, "_____ _"},
        {"Ферма", 1251, 50, "Ферма"},
        // A letter typed as its base and its accent is the one letter, and no change.
        {QString("R") + QChar(0x030C) + "ež", 1250, 50, "Řež"},
        {"Pozzo irrigazione nord", 1252, 15, "Pozzo irrigazio"},
        // In UTF-8 the width counts bytes: "à" takes two, and is never cut in half.
        {"Città", 65001, 6, "Città"},
        {"Città", 65001, 5, "Citt"},
        {"王家农场", 65001, 7, "王家"},
    };
    for (const Caso& caso : casi) {
        NomiCambiati cambiati;
        EXPECT_EQ(cambiati.Adatta(caso.Testo, caso.Larghezza, Pagina(caso.Pagina)), caso.Memorizzato)
            << caso.Testo.toStdString() << " in " << caso.Pagina;
        // Both sides are compared in composed form, so that R plus a combining caron does not
        // count as a change.
        const bool uguale = caso.Testo.normalized(QString::NormalizationForm_C) == caso.Memorizzato;
        EXPECT_EQ(cambiati.Numero(), uguale ? 0 : 1) << caso.Testo.toStdString();
    }
}

TEST(NomiArchiviabili, OneReportSaysTheChangedLettersAndTheCutsEachWithWhatWasStored)
{
    NomiCambiati cambiati;
    cambiati.Adatta("Ōtaki", 15);
    cambiati.Adatta("Pozzo irrigazione nord", 15);
    // This text has a foreign letter and is too long, yet it counts only among the cuts: two cuts,
    // and one changed name.
    cambiati.Adatta("Ōhope pozzo irrigazione", 15);
    cambiati.Adatta("corto", 15);
    cambiati.AdattaSuUnaRiga("riga\nspezzata", 15);
    // A tab counts as a line break here, which makes two such texts.
    cambiati.AdattaSuUnaRiga("una\triga", 15);
    const QString resoconto = cambiati.Resoconto();
    EXPECT_TRUE(resoconto.contains("2 testi andavano a capo") && resoconto.contains("riga↵spezzata è stato "
                                                                                    "memorizzato come riga spezzata"))
        << resoconto.toStdString();
    EXPECT_TRUE(resoconto.contains("1 nomi o testi") && resoconto.contains("Ōtaki è diventato Otaki"))
        << resoconto.toStdString();
    EXPECT_TRUE(resoconto.contains("2 testi erano più lunghi") && resoconto.contains("come Pozzo irrigazio"))
        << resoconto.toStdString();
    EXPECT_EQ(NomiCambiati().Resoconto(), "");
}

TEST(NomiArchiviabili, AShortenedNameKeepsItsOwnNumber)
{
    // The name has 40 characters, so the two to drop come from just before the final digits:
    // FILARE12 becomes FILA12. Cutting the end instead would give neighbouring rows the same name.
    EXPECT_EQ(AccorciaNome("VIGNETO_DEL_COLLE_SUD_ORIENTALE_FILARE12", 38), "VIGNETO_DEL_COLLE_SUD_ORIENTALE_FILA12");
    EXPECT_EQ(AccorciaNome("FILARE12", 8), "FILARE12");
    EXPECT_EQ(AccorciaNome("A-2024-0012", 4), "0012");
}

} // namespace
} // namespace korvine
