/*
 * Works out where a window's frame goes and applies it. RipristinaPosto settles the size, adds the
 * frame margins, collects the screens with ScrivaniaDi and lets PostoSullaScrivania choose between
 * the saved corner and the first place. That choice uses only its arguments, without asking the
 * desktop. Rectangles there include the frame, so the margins are taken off again before the
 * window is resized.
 */
#include "cad/widgets/PostoFinestra.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korvine {

namespace {

/// Whether a hand can take the frame by its title bar on that screen.
bool TitoloSulloSchermo(const QRect& cornice, const QRect& schermo, int altezzaTitolo)
{
    const QRect titolo(cornice.topLeft(), QSize(cornice.width(), altezzaTitolo));
    const QRect visibile = titolo & schermo;
    // The stretch to grab is four title heights, or the whole title if the frame is narrower: with
    // a height of 30, a frame 800 wide needs 120 visible pixels and one 100 wide needs all 100.
    const int presa = std::min(titolo.width(), 4 * altezzaTitolo);
    return !visibile.isEmpty() && visibile.height() == titolo.height() && visibile.width() >= presa;
}

/// The frame within the screen along each side that is larger than the screen's.
QRect EntroLoSchermo(QRect cornice, const QRect& schermo)
{
    if (schermo.isEmpty())
        return cornice;
    // Only a side that is too long is cut and moved. A frame 2000 wide on a screen 1920 wide
    // becomes 1920 and starts at its left edge, while its top stays where it was.
    if (cornice.width() > schermo.width()) {
        cornice.setWidth(schermo.width());
        cornice.moveLeft(schermo.left());
    }
    if (cornice.height() > schermo.height()) {
        cornice.setHeight(schermo.height());
        cornice.moveTop(schermo.top());
    }
    return cornice;
}

} // namespace

QMargins MarginiCornice(QWidget& finestra)
{
    if (finestra.isVisible()) {
        const QRect esterno = finestra.frameGeometry();
        const QRect interno = finestra.geometry();
        return {interno.left() - esterno.left(), interno.top() - esterno.top(), esterno.right() - interno.right(),
                esterno.bottom() - interno.bottom()};
    }
    // Asking for the id creates the native window, without which windowHandle() may still be null.
    static_cast<void>(finestra.winId());
    return finestra.windowHandle() ? finestra.windowHandle()->frameMargins() : QMargins();
}

Scrivania ScrivaniaDi(const QWidget& finestra)
{
    Scrivania scrivania;
    for (const QScreen* schermo : QGuiApplication::screens())
        scrivania.Schermi.push_back(schermo->availableGeometry());
    // Both can be null when there is no screen; Propria is then empty, and the later steps leave
    // the frame unclamped.
    const QScreen* propria = finestra.screen() ? finestra.screen() : QGuiApplication::primaryScreen();
    scrivania.Propria = propria ? propria->availableGeometry() : QRect();
    scrivania.AltezzaTitolo = std::max(finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra),
                                       finestra.fontMetrics().height());
    return scrivania;
}

QRect PostoSullaScrivania(std::optional<QPoint> angolo, QSize cornice, const Scrivania& scrivania,
                          const PostoIniziale& iniziale)
{
    if (angolo) {
        const QRect salvato(*angolo, cornice);
        const auto schermo = std::ranges::find_if(scrivania.Schermi, [&](const QRect& area) {
            return TitoloSulloSchermo(salvato, area, scrivania.AltezzaTitolo);
        });
        if (schermo != scrivania.Schermi.end())
            return EntroLoSchermo(salvato, *schermo);
    }
    QRect primo = EntroLoSchermo(QRect(scrivania.Propria.topLeft(), cornice), scrivania.Propria);
    // The first place is asked for with the size already cut to the screen, and supplies only the
    // corner.
    primo.moveTopLeft(iniziale(scrivania.Propria, primo.size()));
    // A first place meant for a smaller window must not push this one off its screen.
    if (!scrivania.Propria.isEmpty()) {
        // right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a frame 800 wide
        // can start at 1120 at most. The frame was cut to the screen above, so the upper bound
        // never falls below the lower one, as clamp requires.
        primo.moveLeft(
            std::clamp(primo.left(), scrivania.Propria.left(), scrivania.Propria.right() + 1 - primo.width()));
        primo.moveTop(
            std::clamp(primo.top(), scrivania.Propria.top(), scrivania.Propria.bottom() + 1 - primo.height()));
    }
    return primo;
}

void RipristinaPosto(QWidget& finestra, std::optional<QPoint> angolo, QSize dimensione, const PostoIniziale& iniziale)
{
    // The layout sets the least size, which the window takes whatever it is given: the place is for that size.
    finestra.ensurePolished();
    if (finestra.layout())
        finestra.layout()->activate();
    // The maximum is applied last and wins if the two limits conflict.
    dimensione = dimensione.expandedTo(finestra.minimumSize()).boundedTo(finestra.maximumSize());
    const QMargins margini = MarginiCornice(finestra);
    const QRect cornice = PostoSullaScrivania(angolo, dimensione.grownBy(margini), ScrivaniaDi(finestra), iniziale);
    // The size comes from the returned frame, which may have been cut. resize() takes it without
    // the margins, whereas move() takes the corner of the frame.
    finestra.resize(cornice.size().shrunkBy(margini));
    finestra.move(cornice.topLeft());
}

} // namespace korvine
