#include "ProvaFinestra.h"
#include "cad/core/Passi.h"

#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace korvine {
namespace {

class BarreUtente : public ProvaFinestra {
protected:
    QToolBar* Barra(int numero) const { return finestra->findChild<QToolBar*>("TOOLSBAR" + QString::number(numero)); }

    /// Picks an item of the menu of that bar.
    void Scegli(int numero, const QString& didascalia) const
    {
        Q_EMIT Barra(numero)->customContextMenuRequested({});
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        const auto voci = menu->findChildren<QAction*>();
        const auto voce = std::ranges::find(voci, didascalia, &QAction::text);
        ASSERT_NE(voce, voci.end());
        menu->close();
        (*voce)->trigger();
        QApplication::processEvents();
    }

    void Riavvia()
    {
        finestra->close();
        finestra.reset();
        ASSERT_TRUE(Avvia());
    }
};

TEST_F(BarreUtente, SkipsBadIdsAndComesBackOnTheScreenAgainstTheEdgeThatItPassed)
{
    // The second bar's title bar would show only a few pixels at the right edge; the third lies below the screen.
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    cartella.Scrivi("TOOLSBAR.INI", QString("[MAIN]\nNMaxIco=5\n[TOOLSBAR1]\nVisible=1\nLeft=90000\nTop=-4\n"
                                            "Buttons=1,x,,605,77777,2\n[TOOLSBAR2]\nVisible=1\nLeft=%1\nTop=200\n"
                                            "Buttons=1,2,3\n[TOOLSBAR3]\nVisible=1\nLeft=-70\nTop=%2\n"
                                            "Buttons=1\n[TOOLSBAR11]\nVisible=1\nButtons=1\n")
                                        .arg(disponibile.right() - 5)
                                        .arg(disponibile.bottom() + 400)
                                        .toUtf8());
    ASSERT_TRUE(Avvia());
    QApplication::processEvents();
    EXPECT_FALSE(Barra(11));
    ASSERT_TRUE(Barra(1) && Barra(2) && Barra(3));
    EXPECT_TRUE(Barra(1)->isFloating() && Barra(1)->isVisible());
    for (const int numero : {1, 2, 3})
        EXPECT_TRUE(disponibile.contains(Barra(numero)->frameGeometry())) << numero;
    EXPECT_EQ(Barra(1)->frameGeometry().right(), disponibile.right());
    EXPECT_EQ(Barra(1)->frameGeometry().top(), disponibile.top() + 15);
    EXPECT_EQ(Barra(2)->frameGeometry().right(), disponibile.right());
    EXPECT_EQ(Barra(2)->frameGeometry().top(), disponibile.top() + 200);
    EXPECT_EQ(Barra(3)->frameGeometry().left(), disponibile.left());
    EXPECT_EQ(Barra(3)->frameGeometry().bottom(), disponibile.bottom());
    EXPECT_EQ(Barra(1)->actions().size(), 2);
    EXPECT_TRUE(Barra(1)->findChild<QToolButton*>("Bt4"));
    Barra(1)->findChild<QToolButton*>("Bt1")->click();
    EXPECT_EQ(StatoComando.Codice, Comando::Linea);
}

TEST_F(BarreUtente, TheArrangementOutlivesTheProgram)
{
    ASSERT_TRUE(Avvia());
    EXPECT_EQ(finestra->toolBarArea(Barra(1)), Qt::LeftToolBarArea);
    Scegli(1, "Ancora Sopra");
    Scegli(2, "Finestra Verticale");
    Barra(2)->move(300, 120);
    Scegli(1, "CAD Osnap");
    finestra->addToolBar(Qt::BottomToolBarArea, Barra(5)); // as by dragging

    Riavvia();
    EXPECT_EQ(finestra->toolBarArea(Barra(1)), Qt::TopToolBarArea);
    EXPECT_EQ(Barra(1)->y(), Barra(3)->y());
    EXPECT_GT(Barra(1)->x(), Barra(3)->x());
    EXPECT_TRUE(Barra(2)->isFloating());
    EXPECT_EQ(Barra(2)->orientation(), Qt::Vertical);
    EXPECT_EQ(Barra(2)->pos(), QPoint(300, 120));
    EXPECT_FALSE(Barra(4));
    EXPECT_EQ(finestra->toolBarArea(Barra(5)), Qt::BottomToolBarArea);
}

} // namespace
} // namespace korvine
