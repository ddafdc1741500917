/*
 * Plays an operator in the modal window that edits the alarm limits, then reads the saved file
 * back. The scripted answers must be in place before ModificaFileAllarmi opens the window. A typed
 * limit goes to the ticked bands at once, and SBSalva brings them to the file.
 */
#include "farm/server/ui/FinAllarmi.h"

#include "farm/server/FileAllarmi.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using FinAllarmi = ProvaDisegno;

TEST_F(FinAllarmi, TypingGoesAtOnceToTheTickedBands)
{
    const QString file = cartella.Percorso("funzioneF.json");
    // With no file to edit the call returns false, and no scripted answers are set up for a window
    // yet.
    EXPECT_FALSE(ModificaFileAllarmi(file));
    ValoriAllarmi valori{.Impostazioni = {.OreSostOlio = 500}};
    valori.SoglieTemperatura[1] = {.Minimo = 10, .Massimo = 150};
    ASSERT_TRUE(SalvaFileAllarmi(file, valori));

    const RisposteModali risposte{[](const Operatore& finestra) {
        EXPECT_TRUE(finestra.Testi().contains("Temperatura 2 [10;150]"));
        EXPECT_TRUE(finestra.Imposta("CLBAllarmi", "1,0=1"));
        // The eight temperatures come first in the list, so row 1 is Temperatura 2 and row 8 is
        // Ampere 1.
        EXPECT_TRUE(finestra.Imposta("CLBAllarmi", "8,0=1"));
        EXPECT_TRUE(finestra.Imposta("EDMax", "45"));
        EXPECT_TRUE(finestra.Imposta("EDMin", "0.125")); // 12.5 hundredths: to the even 12
        EXPECT_TRUE(finestra.Imposta("EDMin", ""));      // changes nothing
        EXPECT_TRUE(finestra.Testi().contains("Temperatura 2 [0.12;45]"));
        EXPECT_TRUE(finestra.Testi().contains("Ampere 1 [0.12;45]"));
        EXPECT_TRUE(finestra.Imposta("CLBAllarmi", "1,0=0"));
        // Only Ampere 1 is still ticked: its 37.5 hundredths go to the even 38, and Temperatura 2
        // keeps 45.
        EXPECT_TRUE(finestra.Imposta("EDMax", "0.375"));
        EXPECT_TRUE(finestra.Testi().contains("Ampere 1 [0.12;0.38]"));
        EXPECT_TRUE(finestra.Premi("SBSalva"));
    }};
    ASSERT_TRUE(ModificaFileAllarmi(file));
    const ValoriAllarmi letti = *CaricaValori(file);
    EXPECT_EQ(letti.Impostazioni.OreSostOlio, 500);
    EXPECT_FALSE(letti.Impostazioni.MacchinaAttiva); // never read, so never written
    EXPECT_EQ(letti.SoglieTemperatura[1].Minimo, 0.12);
    EXPECT_EQ(letti.SoglieTemperatura[1].Massimo, 45);
    EXPECT_EQ(letti.SoglieCorrente[0].Massimo, 0.38);
    EXPECT_FALSE(letti.SoglieCorrente[1].Massimo);
}

} // namespace
} // namespace korvine
