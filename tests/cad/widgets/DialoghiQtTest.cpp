/*
 * Opens the real Qt dialogs and answers them as a user would, then checks the value each call
 * returns. Modal calls block, so a RisposteModali with the answers is set up first, and its
 * entries are used up in the order the windows open. The wait window is not modal and is driven
 * directly between calls.
 */
#include "ProvaFinestre.h"
#include "cad/widgets/FinAvvio.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QProgressBar>

namespace korvine {
namespace {

using DialoghiQtTest = ProvaFinestre;

TEST_F(DialoghiQtTest, QuestionsGiveTheButtonPressedAndEscNeverSaysYes)
{
    // Seven answers for the seven questions below, in the same order. Esc gives No where there is
    // no cancel button and Annulla where there is one.
    RisposteModali risposte{Premendo("Si", "<b>a</b>"), Battendo(Qt::Key_Escape), Battendo(Qt::Key_Escape),
                            Battendo(Qt::Key_Return),   Premendo("No"),           Battendo(Qt::Key_Escape),
                            Battendo(Qt::Key_Return)};
    EXPECT_EQ(Dialoghi.Mostra({.Testo = "<b>a</b>", .Scelte = Pulsanti::SiNo}), Risposta::Si);
    EXPECT_EQ(Dialoghi.Mostra({.Scelte = Pulsanti::SiNo}), Risposta::No);
    EXPECT_EQ(Dialoghi.Mostra({.Scelte = Pulsanti::SiNoAnnulla}), Risposta::Annulla);
    for (const Risposta attesa : {Risposta::Si, Risposta::No, Risposta::Annulla})
        EXPECT_EQ(Dialoghi.ChiediSalvataggio(), attesa);
    // A question whose Yes gives up the user's work answers Enter with No.
    EXPECT_EQ(Dialoghi.Mostra({.Scelte = Pulsanti::SiNo, .PredefinitoNo = true}), Risposta::No);
}

TEST_F(DialoghiQtTest, ValueBoxTakesAnEmptyValueOnEnter)
{
    // One Delete clears both digits, which needs the proposed value to be selected when the box
    // opens.
    const auto svuota = [](const Operatore& utente) {
        utente.Tasto(Qt::Key_Delete);
        utente.Tasto(Qt::Key_Return);
    };
    RisposteModali risposte{svuota, Battendo(Qt::Key_Escape)};
    // Enter on an emptied box is an answer, the empty string; only Esc gives no value at all.
    EXPECT_EQ(Dialoghi.Chiedi({.Predefinito = "12"}), QString());
    EXPECT_EQ(Dialoghi.Chiedi({.Predefinito = "12"}), std::nullopt);
}

TEST_F(DialoghiQtTest, SavingAddsTheExtensionBeforeAskingToOverwrite)
{
    const CartellaDiProva cartella;
    const QString esistente = cartella.Scrivi("vigna.dxf", "x");
    const auto salva = [](const Operatore& utente) {
        EXPECT_THAT(utente.Finestra().findChild<QFileSystemModel*>()->nameFilters(),
                    testing::ElementsAre("*.dxf", "*.rif"));
        utente.ScegliPercorso("vigna");
    };
    // The second answer looks for the full name in the overwrite question: the user typed only
    // "vigna", and without the extension the existing file would not be noticed.
    RisposteModali risposte{salva, Premendo("Sì", "vigna.dxf")};
    EXPECT_EQ(Dialoghi.Scegli({.Modo = RichiestaFile::Scopo::Salva,
                               .Filtro = "Disegni (*.dxf)|*.dxf;*.rif|Tutti|*.*",
                               .Percorso = cartella.Percorso("nuovo.dxf"),
                               .Estensione = "*.dxf"}),
              esistente);
}

TEST_F(DialoghiQtTest, WaitWindowGrowsWithItsTextAndIgnoresEsc)
{
    Dialoghi.GestisciFinestraAttesa(StatoAttesa{.Testo = "Uno", .Massimo = 100});
    const QWidgetList finestre = QApplication::topLevelWidgets();
    // A QPointer turns null when its window is destroyed, which lets the end of the test tell a
    // destroyed window from a hidden one.
    const QPointer finestra = *std::ranges::find(finestre, QString("FinAttesa"), &QWidget::objectName);
    const int altezza = finestra->height();
    Operatore(*finestra).Tasto(Qt::Key_Escape);
    EXPECT_TRUE(finestra->isVisible());
    Dialoghi.GestisciFinestraAttesa(StatoAttesa{.Testo = "Uno\nDue", .Massimo = 100, .Valore = 70});
    EXPECT_GT(finestra->height(), altezza);
    EXPECT_EQ(finestra->findChild<QProgressBar*>("Barra")->value(), 70);
    // An empty state ends the wait, and the window must be gone as soon as the call returns.
    Dialoghi.GestisciFinestraAttesa({});
    EXPECT_TRUE(finestra.isNull());
}

TEST_F(DialoghiQtTest, StartChooserOffersTheLastModeButClosingChoosesNone)
{
    // Enter takes the mode passed in as the last one used; closing the window must not fall back
    // on it.
    RisposteModali risposte{Battendo(Qt::Key_Return), Premendo("Button3"),
                            [](const Operatore& utente) { utente.Finestra().close(); }};
    for (const ModoAvvio atteso : {ModoAvvio::Utente, ModoAvvio::Rivenditore, ModoAvvio::Nessuno})
        EXPECT_EQ(MostraSceltaAvvio(ModoAvvio::Utente), atteso);
}

TEST_F(DialoghiQtTest, LongTextsAreAbbreviated)
{
    const QFontMetrics metrica(QApplication::font());
    // Exactly as wide as the first text, which must therefore come back uncut.
    const int larghezza = metrica.horizontalAdvance("Vigna del");
    EXPECT_EQ(AbbreviaTesto("Vigna del", larghezza, metrica), "Vigna del");
    EXPECT_EQ(AbbreviaTesto("Vigna delle rose", larghezza, metrica), "Vigna ...");
    EXPECT_EQ(AbbreviaTesto("Vigna", -1, metrica), "...");
}

} // namespace
} // namespace korvine
