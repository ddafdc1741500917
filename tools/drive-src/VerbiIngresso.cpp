// The keyboard and the mouse. Their events enter where those of a real display do, so that focus, shortcuts, pop-ups
// and modality all act on them.
#include "cad/core/Vista.h"
#include "drive-src/Finestre.h"
#include "drive-src/Verbi.h"
#include "support/Operatore.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace korvine::guida {

namespace {

/// A pixel of a control.
struct Posto {
    // Events are queued and run later, when the control may be gone; the pointer is then null and
    // the event is skipped.
    QPointer<QWidget> Controllo;
    // In the control's own coordinates. They are mapped to window and screen as the event goes
    // out, so a window that moves in between does no harm.
    QPoint Punto;
};

struct Tasti {
    Qt::MouseButton Pulsante = Qt::LeftButton;
    Qt::KeyboardModifiers Modificatori;
};

// Written by EventoMouse and read by GiraRotella, which turns the wheel where the mouse last was.
Posto ultimoPosto;
/// The time stamp of mouse events, which decides whether two clicks make a double one.
int istante = 0;

QWidget& Disegno()
{
    return *FinestraPrincipale().findChild<QWidget*>("Disegno");
}

// Press and release are separate actions, so the program can react in between. If the press closes
// the window, the release finds no visible destination and is dropped.
Azioni Battuta(QWidget& finestra, QKeyCombination tasto, const QString& testo)
{
    const auto evento = [=, destinazione = QPointer(finestra.windowHandle())](QEvent::Type tipo) {
        return [=] {
            if (destinazione && destinazione->isVisible())
                qt_handleKeyEvent(destinazione, tipo, tasto.key(), tasto.keyboardModifiers(), testo);
        };
    };
    return {evento(QEvent::KeyPress), evento(QEvent::KeyRelease)};
}

QString TestoDelTasto(QKeyCombination tasto)
{
    if (tasto.key() == Qt::Key_Return)
        return "\r";
    // Key codes from Escape upwards stand for keys without a character and do not fit a QChar.
    // With Ctrl, Alt or the like the key is a shortcut and types nothing.
    if (tasto.key() >= Qt::Key_Escape || tasto.keyboardModifiers() & ~Qt::ShiftModifier)
        return {};
    const QString testo(QChar(static_cast<int>(tasto.key())));
    // Letter key codes are those of the capitals: A alone gives "a", Shift+A gives "A".
    return tasto.keyboardModifiers() ? testo : testo.toLower();
}

// `premuto` tells whether the button is down once the event has happened: true for a press and for
// moves within a drag, false for a release or a plain move. `pausa` is the time, in milliseconds,
// since the event before.
Azione EventoMouse(const Posto& posto, QEvent::Type tipo, Tasti tasti, bool premuto, int pausa = 1)
{
    return [=] {
        if (!posto.Controllo || !posto.Controllo->window()->windowHandle())
            return;
        ultimoPosto = posto;
        QWidget* finestra = posto.Controllo->window();
        // Qt takes the buttons held and the button that changed separately; a move changes none,
        // even during a drag.
        qt_handleMouseEvent(finestra->windowHandle(), posto.Controllo->mapTo(finestra, posto.Punto),
                            posto.Controllo->mapToGlobal(posto.Punto), premuto ? tasti.Pulsante : Qt::NoButton,
                            tipo == QEvent::MouseMove ? Qt::NoButton : tasti.Pulsante, tipo, tasti.Modificatori,
                            istante += pausa);
    };
}

// Its time stamp lies beyond the double-click interval, so the press that follows cannot pair up
// with an earlier click.
Azione Arriva(const Posto& posto, Tasti tasti = {})
{
    return EventoMouse(posto, QEvent::MouseMove, tasti, false, QApplication::doubleClickInterval() + 1);
}

Azione Premi(const Posto& posto, Tasti tasti)
{
    return EventoMouse(posto, QEvent::MouseButtonPress, tasti, true);
}

Azione Rilascia(const Posto& posto, Tasti tasti)
{
    return EventoMouse(posto, QEvent::MouseButtonRelease, tasti, false);
}

Tasti StaccaTasti(QString& testo)
{
    Tasti tasti;
    // Repeats until a pass removes nothing, so the options may come in any order. Starting from
    // -1, a length no text has, guarantees the first pass.
    for (qsizetype prima = -1; std::exchange(prima, testo.size()) != testo.size();) {
        // Left is the default, so the word just needs to be taken off.
        StaccaOpzione(testo, "left");
        if (StaccaOpzione(testo, "right"))
            tasti.Pulsante = Qt::RightButton;
        if (StaccaOpzione(testo, "middle"))
            tasti.Pulsante = Qt::MiddleButton;
        if (StaccaOpzione(testo, "shift"))
            tasti.Modificatori |= Qt::ShiftModifier;
        if (StaccaOpzione(testo, "ctrl"))
            tasti.Modificatori |= Qt::ControlModifier;
    }
    return tasti;
}

// A letter or a quote begins a control's name; anything else is left for Numeri to read as drawing
// coordinates.
bool NominaControllo(const QString& testo)
{
    return !testo.isEmpty() && (testo.front().isLetter() || testo.front() == '"');
}

bool InVista(Punto2D punto)
{
    // World units become pixels: with the origin at 100 and a scale of 0.5, X = 300 falls in
    // column 400. Whole numbers are pixel centres, hence the half pixel at either edge: a width of
    // 800 accepts from -0.5 to 799.5, both excluded.
    const double colonna = (punto.X - Vista.OrigineVista.X) / Vista.ScalaVista;
    const double riga = (punto.Y - Vista.OrigineVista.Y) / Vista.ScalaVista;
    return colonna > -0.5 && colonna < Vista.LarghezzaVista - 0.5 && riga > -0.5 && riga < Vista.AltezzaVista - 0.5;
}

void CentraVista(Punto2D centro)
{
    // The scale is kept and just the origin moves: for a centre at 300, a width of 800 and a scale
    // of 0.5, it goes to 300 - 400 * 0.5 = 100.
    Vista.OrigineVista = {centro.X - Vista.LarghezzaVista / 2 * Vista.ScalaVista,
                          centro.Y - Vista.AltezzaVista / 2 * Vista.ScalaVista};
    RigeneraDisegno();
}

void Inquadra(Punto2D a, Punto2D b, double margine)
{
    // The tighter axis decides, so that both points fit. A span of 1000 by 300 on 800 by 600
    // pixels gives max(1.25, 0.5) = 1.25, before the margin.
    const double scala = std::max(std::abs(a.X - b.X) / Vista.LarghezzaVista, std::abs(a.Y - b.Y) / Vista.AltezzaVista);
    // Two equal points give no scale; the current one stays and the view is just centred.
    if (scala > 0)
        Vista.ScalaVista = scala * margine;
    CentraVista({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
}

Posto PostoNelMondo(Punto2D punto)
{
    QWidget& disegno = Disegno();
    Attiva(*disegno.window());
    // The view must move before the pixel is worked out, and it stays put when the point already
    // shows.
    if (!InVista(punto))
        CentraVista(punto);
    const Pixel pixel = MondoASchermo(punto);
    return {&disegno, {pixel.X, pixel.Y}};
}

Posto PostoNelControllo(const QString& nome, const QString& dove)
{
    QWidget& controllo = Controllo(nome);
    Attiva(*controllo.window());
    if (!Raggiungi(&controllo))
        throw Fallimento{nome + " is disabled or hidden"};
    if (dove.isEmpty())
        return {&controllo, controllo.rect().center()};
    if (auto* vista = qobject_cast<QAbstractItemView*>(&controllo)) {
        const QModelIndex cella = CercaCella(*vista, SenzaVirgolette(dove));
        if (!cella.isValid())
            throw Fallimento{nome + " has no such row"};
        // Scrolling comes first because visualRect depends on the scroll position.
        vista->scrollTo(cella);
        // Item views take the mouse on their viewport. Cutting the cell to what shows keeps the
        // point inside: a cell 600 wide in a viewport of 400 is hit near 200, not at 300.
        return {vista->viewport(), (vista->visualRect(cella) & vista->viewport()->rect()).center()};
    }
    const QList<double> numeri = Numeri(dove, 2);
    return {&controllo, QPointF(numeri[0], numeri[1]).toPoint()};
}

// Reading a place already activates the window and may scroll or move the view; the queued events
// then find it ready.
Posto LeggiPosto(QString testo)
{
    if (NominaControllo(testo)) {
        const QString nome = StaccaParola(testo);
        return PostoNelControllo(nome, testo);
    }
    const QList<double> numeri = Numeri(testo, 2);
    return PostoNelMondo({numeri[0], numeri[1]});
}

std::pair<Posto, Posto> LeggiTragitto(QString testo)
{
    if (NominaControllo(testo)) {
        const QString nome = StaccaParola(testo);
        const QString partenza = StaccaParola(testo);
        return {PostoNelControllo(nome, partenza), PostoNelControllo(nome, testo)};
    }
    const QList<double> numeri = Numeri(testo, 4);
    const Punto2D da{numeri[0], numeri[1]};
    const Punto2D a{numeri[2], numeri[3]};
    // Both ends are brought into view together, since centring on the second alone would make the
    // pixel of the first stale. With 1.25 the span fills 80% of the tighter axis, leaving a tenth
    // at either side.
    if (!InVista(da) || !InVista(a))
        Inquadra(da, a, 1.25);
    return {PostoNelMondo(da), PostoNelMondo(a)};
}

} // namespace

void DigitaRiga(Regia& regia, QString testo)
{
    QWidget& principale = FinestraPrincipale();
    Attiva(principale);
    principale.findChild<QWidget*>("Comando")->setFocus();
    // Return is queued first and the characters from the last to the first, because what Poi
    // receives later runs earlier: "AB" is handed over as Return, B, A and typed as A, B, Return.
    regia.Poi(Battuta(principale, Qt::Key_Return, "\r"));
    for (const QChar carattere : testo | std::views::reverse)
        regia.Poi(Battuta(principale, static_cast<Qt::Key>(carattere.toUpper().unicode()), carattere));
}

void PremiTasto(Regia& regia, QString nome)
{
    // Either name for the key, at the end of the sequence, becomes Return: "Ctrl+Invio" is read as
    // "Ctrl+Return".
    static const QRegularExpression invio(R"(\b(Enter|Invio)$)", QRegularExpression::CaseInsensitiveOption);
    const QKeySequence sequenza(nome.replace(invio, "Return"), QKeySequence::PortableText);
    // A chord such as "Ctrl+K, Ctrl+C" counts as two and is refused.
    if (sequenza.count() != 1 || sequenza[0].key() == Qt::Key_unknown)
        throw Fallimento{"there is no such key"};
    QWidget* finestra = &FinestraDavanti();
    // Without a pop-up, the active window gets the key if it is within reach; otherwise the front
    // one does.
    if (!QApplication::activePopupWidget() && FinestreRaggiungibili().contains(QApplication::activeWindow()))
        finestra = QApplication::activeWindow();
    Attiva(*finestra);
    regia.Poi(Battuta(*finestra, sequenza[0], TestoDelTasto(sequenza[0])));
}

void MuoviMouse(Regia& regia, QString testo)
{
    const Tasti tasti = StaccaTasti(testo);
    regia.Poi({Arriva(LeggiPosto(testo), tasti)});
}

void Clicca(Regia& regia, QString testo)
{
    // The options go first: "right" begins with a letter and would otherwise be taken for a
    // control's name.
    const Tasti tasti = StaccaTasti(testo);
    const Posto posto = LeggiPosto(testo);
    regia.Poi({Arriva(posto, tasti), Premi(posto, tasti), Rilascia(posto, tasti)});
}

void CliccaDueVolte(Regia& regia, QString testo)
{
    const Tasti tasti = StaccaTasti(testo);
    const Posto posto = LeggiPosto(testo);
    // Just one arrival, at the start: the two presses are then 2 ms apart and make a double click.
    regia.Poi(
        {Arriva(posto), Premi(posto, tasti), Rilascia(posto, tasti), Premi(posto, tasti), Rilascia(posto, tasti)});
}

void Trascina(Regia& regia, QString testo)
{
    const Tasti tasti = StaccaTasti(testo);
    const auto [da, a] = LeggiTragitto(testo);
    // Both ends lie in the same control, so their mean is a point of it too: (10, 20) and (110,
    // 60) give (60, 40).
    const Posto mezzo{da.Controllo, (da.Punto + a.Punto) / 2};
    // The moves do not go through Arriva, which reports no button held and would not count as
    // dragging.
    regia.Poi({Arriva(da), Premi(da, tasti), EventoMouse(mezzo, QEvent::MouseMove, tasti, true),
               EventoMouse(a, QEvent::MouseMove, tasti, true), Rilascia(a, tasti)});
}

void GiraRotella(Regia& regia, QString testo)
{
    const int scatti = qRound(Numeri(testo, 1)[0]);
    // The last place serves as long as its control exists and its window is within reach;
    // otherwise the wheel turns over the middle of the drawing.
    const bool valido = ultimoPosto.Controllo && FinestreRaggiungibili().contains(ultimoPosto.Controllo->window());
    const Posto posto = valido ? ultimoPosto : Posto{&Disegno(), Disegno().rect().center()};
    // One event for each notch, the sign giving the direction: -3 sends three events of -120, Qt's
    // measure of one notch. Zero sends none.
    regia.Poi(Azioni(std::abs(scatti), [=] {
        if (!posto.Controllo)
            return;
        QWidget* finestra = posto.Controllo->window();
        QWheelEvent evento(posto.Controllo->mapTo(finestra, posto.Punto), posto.Controllo->mapToGlobal(posto.Punto), {},
                           {0, scatti > 0 ? 120 : -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(finestra->windowHandle(), &evento);
    }));
}

void InquadraVista(Regia&, QString testo)
{
    const QList<double> numeri = Numeri(testo, 4);
    // The corners may come in any order, since Inquadra uses distances and the midpoint.
    Inquadra({numeri[0], numeri[1]}, {numeri[2], numeri[3]}, 1.05);
}

} // namespace korvine::guida
