/*
 * Sends synthetic keys, mouse, wheel and scroll bar input to the main window and checks what comes
 * of it: commands started, view moved, messages shown, drawing saved. The fixture starts the
 * window; a test then registers substitute commands or command steps, sends input, and reads the
 * result from shared globals such as Vista, StatoComando and Database or from the widgets. Where a
 * test changes those globals directly and needs the widgets to match, it calls
 * finestra->Sincronizza() first. Expected coordinates rest on a starting view of 0.5 drawing units
 * per pixel with its lower left corner at (500000, 5000000).
 */
#include "ProvaFinestra.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/Linee.h"
#include "shell/console/ElencoMessaggi.h"
#include "shell/console/RigaComando.h"
#include "shell/view/VistaDisegno.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace korvine {
namespace {

using testing::ElementsAre;

class FinPrincipale : public ProvaFinestra {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so no test goes on to use
    // finestra when Avvia() failed.
    void SetUp() override { ASSERT_TRUE(Avvia()); }

    /// Replaces a command with one that only notes its start.
    void Osserva(Comando id)
    {
        // The stored action holds this fixture, so it may run only while the fixture lives. As the
        // real command is replaced, nothing but avviati changes.
        RegistraComando({id, "", [this, id] { avviati.push_back(id); }});
    }
    // Grabs the drawing widget as it is painted now, so cursor lines and rubber bands are in the
    // picture too.
    QImage Foto() const { return finestra->Disegno().grab().toImage(); }
    // The name must be that of an existing QLabel, since the result of findChild is used
    // unchecked.
    QString Etichetta(const char* nome) const { return finestra->findChild<QLabel*>(nome)->text(); }

    // Starts noted by Osserva in the order they happened; a repeated start appears again.
    std::vector<Comando> avviati;
};

TEST_F(FinPrincipale, InputReachesTheRunningCommand)
{
    // Both lists are captured by reference in the registered steps, so they must stay in scope
    // while the command can still run.
    std::vector<Punto2D> clic;
    QStringList righe;
    RegistraPassi(Comando::Linea, {.Clic = [&](Punto2D punto) { clic.push_back(punto); },
                                   .Tastiera = [&](const QString& riga) { righe << riga; }});
    // Typed before the command starts: it must not end up in front of the first line the command
    // receives.
    Digita("left over");
    IniziaComando(Comando::Linea);

    // An alias elsewhere, but while a command runs the text belongs to that command. The second
    // line must arrive with its outer blank trimmed and its inner one kept.
    DigitaRiga("zf");
    DigitaRiga("1, 2 ");
    // Pixel rows count downwards and drawing Y upwards from the bottom row, AltezzaVista - 1.
    // Column 20 gives 500000 + 20 * 0.5 = 500010, and 10 rows above the bottom gives 5000000 + 10
    // * 0.5 = 5000005.
    Mouse(QEvent::MouseButtonPress, {20, Vista.AltezzaVista - 11}, Qt::LeftButton);
    EXPECT_THAT(righe, ElementsAre("zf", "1, 2"));
    EXPECT_THAT(clic, ElementsAre(Punto2D{500010, 5000005}));
    EXPECT_EQ(Etichetta("Coordinate"), "500010.0000 , 5000005.0000");

    Tasto(Qt::Key_Escape);
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
    EXPECT_TRUE(Messaggi().contains("- Annullato -"));
}

TEST_F(FinPrincipale, TheStatusBarShowsItsTextsWhole)
{
    // True when the label's text, measured in its own font, fits the contents rectangle in both
    // width and height, so a clipped text fails even though text() returns it whole.
    const auto intero = [this](const char* nome) {
        const auto* campo = finestra->findChild<QLabel*>(nome);
        const QFontMetrics misure = campo->fontMetrics();
        const QRect spazio = campo->contentsRect();
        return misure.horizontalAdvance(campo->text()) + campo->indent() <= spazio.width() &&
               misure.boundingRect(campo->text()).height() <= spazio.height();
    };
    const struct {
        int Lingua;
        const char* Formato;
        Punto2D Origine;
    } casi[] = {
        {LinguaItaliana, "Coordinata EST = %.4f m Coordinata NORD = %.4f m", {500000, 5000000}},
        {LinguaInglese, "%.8f , %.8f", {-1.23456789, -0.98765432}},         // degrees
        {LinguaCinese, "东 %.6f 米 , 北 %.6f 米", {499990.123, 9999990.5}}, // south of the equator
        {LinguaItaliana, "%.3f , %.3f", {-4e9, 7e10}},                      // beyond what the field expects
    };
    // Language and format take effect on the text at the next pointer move. In the first case
    // column 300 lies 150 units right of the origin, so the EST figure reads 500150.0000.
    for (const auto& caso : casi) {
        ImpostaLingua(caso.Lingua);
        Impostazioni.FormatoCoordinate = caso.Formato;
        Vista.Inquadra({0.5, caso.Origine});
        Mouse(QEvent::MouseMove, {300, 200});
        EXPECT_TRUE(intero("Coordinate")) << Etichetta("Coordinate").toStdString();
        EXPECT_TRUE(intero("Oggetti")) << Etichetta("Oggetti").toStdString();
    }
    // The next format narrows the field again.
    const int largo = finestra->findChild<QLabel*>("Coordinate")->width();
    Impostazioni.FormatoCoordinate = "%.2f , %.2f";
    // One row further down than the last move, so the pointer really changes place and the field
    // is written with the shorter format. A field that could only grow would keep the width in
    // largo.
    Mouse(QEvent::MouseMove, {300, 201});
    EXPECT_LT(finestra->findChild<QLabel*>("Coordinate")->width(), largo);
    ImpostaLingua(LinguaItaliana);
}

TEST_F(FinPrincipale, KeysAndAliasesStartCommands)
{
    for (const Comando id : {Comando::Punto, Comando::ZoomFinestra, Comando::Cancella, Comando::DeselezionaTutto})
        Osserva(id);
    // Makes Punto the command that a blank on the empty line will repeat later.
    EseguiComando(Comando::Punto);

    // Starts ZoomFinestra without Enter, which leaves the line empty, so the Delete that follows
    // starts Cancella instead of editing text.
    Digita("zf");
    Tasto(Qt::Key_Delete);
    // On an empty line the blank repeats a command. The expected list shows it picks Punto,
    // although ZoomFinestra and Cancella have run since.
    Digita(" ");
    Tasto(Qt::Key_Escape);
    // No alias matches, so the blank stays in the text. Delete now belongs to the line and must
    // not start Cancella; with the caret at the end it removes nothing. Return then reports the
    // name trimmed and in capitals.
    Digita("zq ");
    Tasto(Qt::Key_Delete);
    EXPECT_EQ(finestra->RigaDiComando().text(), "zq ");
    Tasto(Qt::Key_Return);

    EXPECT_THAT(avviati, ElementsAre(Comando::Punto, Comando::ZoomFinestra, Comando::Cancella, Comando::Punto,
                                     Comando::DeselezionaTutto));
    EXPECT_EQ(Messaggi().last(), "Comando ZQ non definito!!");
}

TEST_F(FinPrincipale, KeywordsSwitchHiddenSettings)
{
    // The rows run in order on the same settings. SELCOLORENABLE has to open the line, whereas
    // SAVEDXFOPTHIDE is found after another word too. PTFILTER without a number answers 10, and a
    // word where VGP_RECOMPUTE expects a number counts as 0.
    const std::pair<const char*, const char*> casi[] = {
        {"selcolorenable 0", "SELCOLORENABLE status: OFF"},
        {"now selcolorenable 1", "Comando NOW SELCOLORENABLE 1 non definito!!"},
        {"SAVEDXFOPTHIDE 10", "SAVEDXFOPTHIDE SET TO ON"},
        {"now savedxfopthide", "SAVEDXFOPTHIDE SET TO ON"},
        {"PROTOTYPEHIDE", "PROTOTYPEHIDE SET TO OFF"},
        {"PTFILTER", "PTFILTER SET TO 10"},
        {"ptfilter 25", "PTFILTER SET TO 25"},
        {"VGP_LOCAL 1", "VGP_LOCAL SET TO 1"},
        {"VGP_RECOMPUTE yes", "VGP_RECOMPUTE SET TO 0"},
    };
    for (const auto& [riga, risposta] : casi) {
        DigitaRiga(riga);
        EXPECT_EQ(Messaggi().last(), risposta);
    }
    // The default passed here is true, so false proves that the first row was written to the file
    // and that the refused second row did not turn it back on.
    EXPECT_FALSE(IniCAD().LeggiBooleano("VARIE", "TraspSel", true));
    // The later of the two PTFILTER rows wins: 25 replaces 10.
    EXPECT_EQ(IniProgramma().LeggiIntero("IMPORT", "PTrackFilter"), 25);
    EXPECT_TRUE(IniProgramma().LeggiBooleano("IMPORTVGP", "ImportaLocali"));
}

TEST_F(FinPrincipale, WheelKeepsThePointUnderThePointerAndResumesTheCommand)
{
    RegistraPassi(Comando::Polilinea, {.Ripresa = "Ripreso comando POLILINEA"});
    IniziaComando(Comando::Polilinea);
    Impostazioni.FattoreZoom = 3;
    const Pixel puntatore{300, 120};
    // Taken before any zoom, as the drawing point that has to stay under this pixel.
    const Punto2D sotto = SchermoAMondo(puntatore);

    // A full wheel notch is 120, so two halves must add up to one zoom step. The scale goes from
    // 0.5 to 0.5 / 3, not to 0.5 / 9 as it would if each event counted as a step.
    Rotella(puntatore, 60);
    Rotella(puntatore, 60);
    EXPECT_DOUBLE_EQ(Vista.ScalaVista, 0.5 / 3);
    EXPECT_LT(CalcolaDistanza(SchermoAMondo(puntatore), sotto), 1e-8);
    EXPECT_EQ(Messaggi().last(), "Ripreso comando POLILINEA");
    // One whole notch back undoes the step. Zooming about the same pixel also brings the origin
    // back, within rounding.
    Rotella(puntatore, -120);
    EXPECT_LT(CalcolaDistanza(Vista.OrigineVista, {500000, 5000000}), 1e-8);

    // Another step out would give 6e10 * 3 = 1.8e11. It is refused with one window, the scale
    // stays exactly as it was and the command goes on running.
    Vista.ScalaVista = 6e10;
    Rotella(puntatore, -120);
    EXPECT_EQ(Vista.ScalaVista, 6e10);
    EXPECT_THAT(utente.Finestre, ElementsAre("Impossibile effettuare lo zoom"));
    EXPECT_EQ(StatoComando.Codice, Comando::Polilinea);
}

TEST_F(FinPrincipale, DragsAndScrollBarsMoveTheView)
{
    // The drawing follows the pointer: 40 pixels right moves the origin 40 * 0.5 = 20 to the left,
    // and 20 pixels down moves it 10 up.
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton);
    Mouse(QEvent::MouseButtonRelease, {140, 120}, Qt::MiddleButton);
    EXPECT_EQ(Vista.OrigineVista, (Punto2D{499980, 5000010}));

    // With Control held, plain movement pans with no button down. It is measured from the last
    // pointer position, (140, 120), so going back to (100, 100) cancels the drag above.
    Tasto(Qt::Key_Control);
    Mouse(QEvent::MouseMove, {100, 100});
    // Releasing Control ends this way of panning before the scroll bars are tried.
    Tasto(Qt::Key_Control, {}, QEvent::KeyRelease);
    EXPECT_EQ(Vista.OrigineVista, (Punto2D{500000, 5000000}));

    // A vertical bar's value grows downwards, so a step back raises Y. A single step is a tenth of
    // the view's extent and a page step is 1 / 2.5, or 40 percent, of it.
    finestra->findChild<QScrollBar*>("ScrollBarVerticale")->triggerAction(QScrollBar::SliderSingleStepSub);
    finestra->findChild<QScrollBar*>("ScrollBarOrizzontale")->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_DOUBLE_EQ(Vista.OrigineVista.Y, 5000000 + (Vista.AltezzaVista - 1) * 0.5 / 10);
    EXPECT_DOUBLE_EQ(Vista.OrigineVista.X, 500000 + (Vista.LarghezzaVista - 1) * 0.5 / 2.5);
}

TEST_F(FinPrincipale, TheMiddleButtonReachesTheCommandAndStillPans)
{
    std::vector<Punto2D> centrali;
    RegistraPassi(Comando::Linea, {.Centrale = [&](Punto2D punto) { centrali.push_back(punto); }});
    IniziaComando(Comando::Linea);
    // Computed before the drag, because the pan changes which drawing point this pixel stands for.
    const Punto2D premuto = SchermoAMondo(Pixel{100, 100});
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton);
    Mouse(QEvent::MouseButtonRelease, {140, 120}, Qt::MiddleButton);
    // A press and a release make one call, with the point of the press. The pan still takes place
    // and the command is still running afterwards.
    ASSERT_EQ(centrali.size(), 1u);
    EXPECT_EQ(centrali[0], premuto);
    EXPECT_EQ(Vista.OrigineVista, (Punto2D{499980, 5000010}));
    EXPECT_EQ(StatoComando.Codice, Comando::Linea);
}

TEST_F(FinPrincipale, TheWheelOutsideTheDrawingZoomsAboutTheCentre)
{
    // Replaced by observers, so the four wheel turns are recorded without the view changing.
    Osserva(Comando::ZoomIn);
    Osserva(Comando::ZoomOut);
    for (QWidget* fuori : {static_cast<QWidget*>(finestra->Messaggi().viewport()),
                           static_cast<QWidget*>(finestra->findChild<QScrollBar*>("ScrollBarVerticale"))}) {
        for (const int delta : {120, -120}) {
            QWheelEvent rotella({5, 5}, {5, 5}, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the widget, as both the message list and the scroll bar would
            // otherwise use the wheel to scroll themselves.
            QApplication::sendEvent(fuori, &rotella);
            EXPECT_TRUE(rotella.isAccepted());
        }
    }
    EXPECT_THAT(avviati, ElementsAre(Comando::ZoomIn, Comando::ZoomOut, Comando::ZoomIn, Comando::ZoomOut));
}

TEST_F(FinPrincipale, ALevelDragPansAndASlipDoesNot)
{
    // Emptied so that the size checked at the end counts just the pans made here.
    Vista.StoriaZoom.clear();
    // The first drag slips one pixel each way and must be ignored. The second is level: zero
    // vertical movement must not be taken for no movement, and its 40 pixels shift the origin by
    // 20. One real pan leaves one entry in the history.
    for (const Pixel fine : {Pixel{101, 101}, {140, 100}}) {
        Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton);
        Mouse(QEvent::MouseButtonRelease, fine, Qt::MiddleButton);
    }
    EXPECT_EQ(Vista.OrigineVista, (Punto2D{499980, 5000000}));
    EXPECT_EQ(Vista.StoriaZoom.size(), 1u);
}

TEST_F(FinPrincipale, TheViewFollowsADraggedThumb)
{
    // The scroll bars take their range from these extents once the window is synchronised, so this
    // comes before either value is read.
    Database.EstensioniDisegno.Pianta = {{500000, 5000000}, {501000, 5001000}};
    finestra->Sincronizza();
    for (const char* nome : {"ScrollBarOrizzontale", "ScrollBarVerticale"}) {
        auto* barra = finestra->findChild<QScrollBar*>(nome);
        const int arrivo = barra->value() + 5;
        // Marking the slider as down, moving it and letting go stands in for a mouse drag of the
        // thumb.
        barra->setSliderDown(true);
        barra->setSliderPosition(arrivo);
        barra->setSliderDown(false);
        // Synchronising sets the bars from the view again. The value must come out unchanged, or
        // the thumb would jump away from where it was dropped.
        finestra->Sincronizza();
        EXPECT_EQ(barra->value(), arrivo);
    }
    // Five positions moved each axis by 100 units. Y went down because the vertical value grows
    // downwards.
    EXPECT_EQ(Vista.OrigineVista, (Punto2D{500100, 4999900}));
}

TEST_F(FinPrincipale, FiguresThatFollowThePointerLeaveNothingBehind)
{
    finestra->Sincronizza();
    // The reference picture, taken while no command runs and before the full-screen cursor is
    // switched on.
    const QImage pulita = Foto();
    // Hard to erase on purpose: a line that starts far outside the view and many rings around the
    // pointer. At column 500 the radii run from 1 to 124.
    const auto elastico = [](Tela& tela, Punto2D punto) {
        const Pixel p = MondoASchermo(punto);
        tela.Linea({-1e15, 3}, QPointF(p.X, p.Y));
        for (int raggio = 1; raggio < p.X / 4; ++raggio)
            tela.Ellisse(QPointF(p.X, p.Y), raggio, raggio);
    };
    RegistraPassi(Comando::Selezione, {.Elastico = elastico, .Finestra = true});
    Impostazioni.CursoreATuttoSchermo = true;
    IniziaComando(Comando::Selezione);
    // Puts the command past its first point, with an anchor at pixel (200, 200), without sending a
    // click.
    StatoComando.Passo = 1;
    StatoComando.PuntoAncora = ConQuota(SchermoAMondo({200, 200}), 0);

    // The stops lie on different sides of the anchor and close to it, so the area covered by the
    // figures grows, shrinks and changes direction.
    for (const Pixel dove : {Pixel{500, 400}, {205, 190}, {20, 10}}) {
        Mouse(QEvent::MouseMove, dove);
        EXPECT_NE(Foto(), pulita);
    }
    // Goes off before the final picture, since the cursor lines are not in the reference. The
    // comparison is exact, so one leftover pixel fails it.
    Impostazioni.CursoreATuttoSchermo = false;
    Mouse(QEvent::MouseButtonPress, {20, 10}, Qt::RightButton);
    EXPECT_EQ(Foto(), pulita);
}

TEST_F(FinPrincipale, QuickWorkShowsNoGauge)
{
    // Reporting half of the work immediately after it begins must not bring up the bar.
    Avanzamento avanzamento(100);
    avanzamento.Raggiunto(50);
    EXPECT_FALSE(finestra->findChild<QProgressBar*>("Barra")->isVisible());
}

TEST_F(FinPrincipale, ALastingFaultIsToldOnce)
{
    // The callback throws at every synchronisation, and typing three keys leads to several of
    // them. The same fault must open a single window.
    finestra->AlSincronizza([] { throw std::runtime_error("guasto"); });
    Digita("123");
    EXPECT_THAT(utente.Finestre, ElementsAre("guasto"));
}

TEST_F(FinPrincipale, ClosesOnlyOnceTheDrawingIsSavedOrGivenUp)
{
    Database.NomeDisegnoCorrente = "/campi/vigna.dxf";
    Database.DisegnoModificato = true;
    finestra->Sincronizza();
    EXPECT_EQ(finestra->windowTitle(), "Korvine PC 4.00 (77) - [/campi/vigna.dxf]");

    Osserva(Comando::Salva);
    // Used up in order, one for each close. The first cancels. The second agrees to save, but the
    // observed Salva leaves DisegnoModificato set, so the window stays open. The third succeeds
    // because Salva has been replaced by one that clears the flag.
    utente.Risposte = {Risposta::Annulla, Risposta::Si, Risposta::Si};
    EXPECT_FALSE(finestra->close());
    EXPECT_FALSE(finestra->close()) << "the save did not happen";
    RegistraComando({Comando::Salva, "", [] { Database.DisegnoModificato = false; }});
    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(IniCAD().LeggiTesto("FILE", "R1"), "/campi/vigna.dxf");
}

TEST_F(FinPrincipale, ASaveThatTheDiskCutsShortSaysWhyAndLosesNeitherTheFileNorTheDrawing)
{
    // Save, the close button's save after "Si", and the automatic save, each with less room than the drawing needs.
    for (int i = 0; i < 20'000; ++i)
        CreaEntitaLinea({}, {500000.0 + i % 997 * 3.125, 5000000.0 + i % 691 * 2.5, 0},
                        {500010.0 + i % 883 * 3.5, 5000004.0 + i % 701 * 2.75, 0});
    const QString disegno = cartella.Percorso("vigna.dxf");
    // The automatic save is read back from the test's own folder below, so the program folder has
    // to be that one.
    ASSERT_EQ(Programma.CartellaProgramma, cartella.Percorso());
    Database.NomeDisegnoCorrente = disegno;
    EseguiComando(Comando::Salva);
    SalvaAutomaticamente();
    // Added after both saves, so the drawing differs from the two files on disk and has something
    // to lose.
    CreaEntitaLinea({}, {500000, 5000000, 0}, {500100, 5000100, 0});
    ASSERT_TRUE(DisegnoDaSalvare());
    const QByteArray vecchio = cartella.Leggi("vigna.dxf");
    const QByteArray vecchioAutomatico = cartella.Leggi("CAD~AUTO.SAV");
    ASSERT_GT(vecchio.size(), 1 << 20);
    Impostazioni.SalvataggioAutomatico = true;
    // An uncommon interval, by which the loop below tells the autosave timer from the window's
    // other active timers.
    Impostazioni.IntervalloSalvataggio = 7;
    finestra->Sincronizza();
    QTimer* timer = nullptr;
    for (QTimer* figlio : finestra->findChildren<QTimer*>())
        if (figlio->isActive() && figlio->intervalAsDuration() == std::chrono::minutes(7))
            timer = figlio;
    ASSERT_NE(timer, nullptr);

    // Where the cut falls decides whether the last write before the writer goes back failed or was only held.
    const QString perche = qt_error_string(EFBIG);
    for (const double parte : {0.3, 0.5, 0.7, 0.9}) {
        const std::string dove = "cut at " + std::to_string(parte);
        // Limits file size to a share of the earlier file: for 2,000,000 bytes, 0.3 allows
        // 600,000.
        const LimiteDimensioneFile limite(qint64(double(vecchio.size()) * parte));
        utente.Finestre.clear();
        EseguiComando(Comando::Salva);
        ASSERT_EQ(utente.Finestre.size(), 1) << dove;
        EXPECT_TRUE(utente.Finestre[0].contains(perche)) << utente.Finestre[0].toStdString();
        EXPECT_TRUE(Messaggi().last().startsWith("Errore durante il salvataggio del file (")) << dove;

        // The close agrees to save, that save fails too, and the window must stay open. Its
        // message is the second since the list was cleared, hence index 1.
        utente.Risposte = {Risposta::Si};
        EXPECT_FALSE(finestra->close()) << dove;
        ASSERT_EQ(utente.Finestre.size(), 2) << dove;
        EXPECT_TRUE(utente.Finestre[1].contains(perche)) << utente.Finestre[1].toStdString();

        // Fires the timer's signal directly instead of waiting seven minutes.
        QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_TRUE(Messaggi().last().startsWith("Errore durante il salvataggio del file")) << dove;
        EXPECT_TRUE(Messaggi().last().contains(perche)) << Messaggi().last().toStdString();
    }

    // After four rounds of failed saves both earlier files must be byte for byte the same.
    EXPECT_TRUE(cartella.Leggi("vigna.dxf") == vecchio);
    EXPECT_TRUE(cartella.Leggi("CAD~AUTO.SAV") == vecchioAutomatico);
    EXPECT_TRUE(DisegnoDaSalvare());
    EXPECT_EQ(Database.NomeDisegnoCorrente, disegno);
    // Had a failed save marked the drawing as saved, this close would go through without using the
    // answer.
    utente.Risposte = {Risposta::Annulla};
    EXPECT_FALSE(finestra->close()) << "the drawing no longer asks";
}

} // namespace
} // namespace korvine
