/*
 * Checks where a window is put when its saved place is restored, first as plain geometry on two
 * made-up screens, then with real widgets on the primary screen. PostoSullaScrivania takes the
 * saved corner, the size, the screens and a callback, whose place is used when the saved one is
 * missing or out of reach. RipristinaPosto takes the same kind of callback and is judged by the
 * frame of the shown window.
 */
#include "cad/widgets/PostoFinestra.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gmock/gmock.h>

namespace korvine {
namespace {

/// A left monitor of 1920 x 1080 under a panel of 40, and a right one of 1280 x 1024 beside it.
const Scrivania DueSchermi{.Schermi = {QRect(0, 40, 1920, 1040), QRect(1920, 0, 1280, 1024)},
                           .Propria = QRect(0, 40, 1920, 1040),
                           .AltezzaTitolo = 20};

QPoint InAlto(const QRect& schermo, QSize)
{
    // The size is ignored, so on the left screen the fallback is (0, 40) + (10, 10) = (10, 50),
    // the corner expected below.
    return schermo.topLeft() + QPoint(10, 10);
}

TEST(PostoFinestra, ASavedPlaceHoldsOnlyWhereTheTitleBarCanBeTaken)
{
    struct Caso {
        const char* Nome;
        QRect Salvato;
        QRect Atteso;
    };
    const QSize dimensione(400, 300);
    const auto a = [&](int x, int y, QSize misura = {400, 300}) { return QRect(QPoint(x, y), misura); };
    // At y 1000 the 20 pixel title bar ends at 1019, above the screen's last row 1079, so the
    // place holds though the body hangs below. At x 3100 the 100 pixels left before the edge are
    // enough, at 3150 the 50 left are not. An oversized window is cut to its screen and moved in:
    // 5000 wide at x 2000 becomes 1280 wide at 1920.
    const Caso casi[] = {
        {"on the left screen", a(100, 200), a(100, 200)},
        {"on the right screen", a(2500, 600), a(2500, 600)},
        {"across both screens", a(1700, 100), a(1700, 100)},
        {"with its body below the screen", a(100, 1000), a(100, 1000)},
        {"with a grip left at the right edge", a(3100, 100), a(3100, 100)},
        {"on a monitor since unplugged", a(-1500, 200), a(10, 50)},
        {"typed as 50000", a(50000, 200), a(10, 50)},
        {"under the panel", a(100, 30), a(10, 50)},
        {"above the top", a(100, -200), a(10, 50)},
        {"below the smaller screen", a(2500, 1020), a(10, 50)},
        {"with too little left to grab", a(3150, 100), a(10, 50)},
        {"wider than its screen", a(2000, 100, {5000, 300}), a(1920, 100, {1280, 300})},
        {"taller than its screen", a(100, 300, {400, 90000}), a(100, 40, {400, 1040})},
        {"off screen and too large", a(-9000, 0, {9000, 9000}), a(0, 40, {1920, 1040})},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(PostoSullaScrivania(caso.Salvato.topLeft(), caso.Salvato.size(), DueSchermi, InAlto), caso.Atteso)
            << caso.Nome;
    EXPECT_EQ(PostoSullaScrivania(std::nullopt, dimensione, DueSchermi, InAlto), QRect(QPoint(10, 50), dimensione));
}

TEST(PostoFinestra, AWindowLeftOutOfReachShowsOnTheScreen)
{
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint salvato : {QPoint(50000, 100), QPoint(-3000, 100), QPoint(100, disponibile.bottom() + 10)}) {
        QWidget finestra;
        // Twice the available size has to be cut down too, and the check takes the whole frame, so
        // the title bar and borders must fit along with the content.
        RipristinaPosto(finestra, salvato, disponibile.size() * 2, [](const QRect& schermo, QSize cornice) {
            return schermo.center() - QRect({}, cornice).center();
        });
        finestra.show();
        QApplication::processEvents();
        EXPECT_TRUE(disponibile.contains(finestra.frameGeometry())) << salvato.x() << ',' << salvato.y();
    }
    QWidget finestra;
    RipristinaPosto(finestra, disponibile.topLeft() + QPoint(30, 40), {200, 100}, InAlto);
    finestra.show();
    QApplication::processEvents();
    // The saved corner is that of the frame, while the saved size is that of the content without
    // it.
    EXPECT_EQ(finestra.frameGeometry().topLeft(), disponibile.topLeft() + QPoint(30, 40));
    EXPECT_EQ(finestra.size(), QSize(200, 100));
}

} // namespace
} // namespace korvine
