// Where a window goes back to that a settings file says it was left: only where the user can reach it now.
#pragma once

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace korvine {

/// The place of a first start, for a frame of the given size, on the available area of the window's own screen.
using PostoIniziale = std::function<QPoint(const QRect& schermo, QSize cornice)>;

/// The screens as a window meets them: the available area of each, that of the window's own screen, and the height of
/// a title bar.
struct Scrivania {
    std::vector<QRect> Schermi;
    QRect Propria;
    int AltezzaTitolo = 0;
};

/// The screens available now, as `finestra` meets them.
Scrivania ScrivaniaDi(const QWidget& finestra);

/// The frame of a window of the given size whose frame was left with its top left at `angolo`. The saved place holds
/// where the title bar, the top `AltezzaTitolo` pixels of the frame, lies on a screen over its whole height and a
/// stretch that a hand can grab; elsewhere (a monitor since unplugged, a hand-edited place), or with no saved place,
/// the window goes where a first start puts it. A frame larger than the screen that it lands on is brought within that
/// screen, and onto it along the side that shrank.
QRect PostoSullaScrivania(std::optional<QPoint> angolo, QSize cornice, const Scrivania& scrivania,
                          const PostoIniziale& iniziale);

/// The margins of a window's frame: its own once it shows, else those that the desktop will give it, where it says.
QMargins MarginiCornice(QWidget& finestra);

/// Moves and sizes a top-level window by the rule above, on the screens available now: `angolo` is the top left of
/// its frame and `dimensione` its size without the frame, as `pos()` and `size()` give them.
void RipristinaPosto(QWidget& finestra, std::optional<QPoint> angolo, QSize dimensione, const PostoIniziale& iniziale);

} // namespace korvine
