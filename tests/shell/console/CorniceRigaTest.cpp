#include "shell/console/CorniceRiga.h"

#include "cad/widgets/Tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace korvine {
namespace {

/// How many pixels differ by more than a trace of anti-aliasing.
int PixelDiversi(const QImage& prima, const QImage& seconda)
{
    if (prima.size() != seconda.size())
        return -1;
    int diversi = 0;
    for (int y = 0; y < prima.height(); ++y)
        for (int x = 0; x < prima.width(); ++x) {
            const QColor a = prima.pixelColor(x, y);
            const QColor b = seconda.pixelColor(x, y);
            const int scarto =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            diversi += scarto > 20;
        }
    return diversi;
}

TEST(CorniceRiga, LooksAsTheLineItsFrameWasTakenFrom)
{
    ApplicaTema();
    QWidget finestra;
    auto* propria = new QLineEdit;
    auto* riga = new QLineEdit;
    auto* cornice = new CorniceRiga(*riga);
    auto* disposizione = new QVBoxLayout(&finestra);
    disposizione->addWidget(propria);
    disposizione->addWidget(cornice);
    finestra.resize(400, 100);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    EXPECT_FALSE(riga->hasFrame());
    EXPECT_EQ(cornice->sizeHint(), propria->sizeHint());

    // What the screen shows after the line has repainted itself for a key, as it does at every key.
    const auto schermo = [&](QWidget& controllo, QLineEdit& linea, bool fuoco) {
        fuoco ? linea.setFocus() : linea.clearFocus();
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_5, {}, "5");
        QApplication::sendEvent(&linea, &tasto);
        QApplication::processEvents();
        const QRect posto = controllo.geometry();
        return QGuiApplication::primaryScreen()
            ->grabWindow(finestra.winId(), posto.x(), posto.y(), posto.width(), posto.height())
            .toImage();
    };
    // Only one has the focus at a time: each is caught in the same state as the other.
    const auto confronta = [&](const char* stato, bool fuoco) {
        const QImage attesa = schermo(*propria, *propria, fuoco);
        const QImage vista = schermo(*cornice, *riga, fuoco);
        EXPECT_EQ(riga->hasFocus(), fuoco) << stato;
        EXPECT_LE(PixelDiversi(vista, attesa), 4) << stato;
    };
    confronta("without focus", false);
    confronta("with focus", true);
    confronta("without focus again", false);
    for (QLineEdit* linea : {propria, riga})
        linea->setEnabled(false);
    confronta("disabled", false);
}

} // namespace
} // namespace korvine
