/*
 * Checks where the contour editor's window opens for a given saved place and size. Apri writes the
 * settings, opens the editor and looks it up among the top-level widgets; the test compares its
 * frame with the available area of the primary screen, and Annulla closes it before the next case
 * opens another.
 */
#include "farm/points/ui/FinEditaInputContVinc.h"

#include "cad/core/Programma.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "support/ProvaLavoro.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

namespace korvine {
namespace {

class FinestraContorni : public ProvaLavoro {
protected:
    FinestraContorni() { Esigi(CreaCartella(Programma.CartellaTmp)); }

    /// Opens the editor as the program does, once the settings file says where it was left.
    static QWidget* Apri(QPoint angolo, QSize dimensione)
    {
        // The saved screen size is the present one, so the cases differ in the window's place and
        // size alone.
        const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
        FileIni ini = IniProgramma();
        Esigi(ini.Raggruppa([&] {
            ini.ScriviIntero("EDITCONTORNI", "ScreenX", schermo.width());
            ini.ScriviIntero("EDITCONTORNI", "ScreenY", schermo.height());
            ini.ScriviIntero("EDITCONTORNI", "X", angolo.x());
            ini.ScriviIntero("EDITCONTORNI", "Y", angolo.y());
            ini.ScriviIntero("EDITCONTORNI", "W", dimensione.width());
            ini.ScriviIntero("EDITCONTORNI", "H", dimensione.height());
        }));
        EditaContorniVincoli();
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (finestra->objectName() == "FinEditaInputContVinc" && finestra->isVisible()) {
                // Pending events are handled first, so that the frame is measured after the window
                // has settled.
                QApplication::processEvents();
                return finestra;
            }
        return nullptr;
    }

    static void Annulla(QWidget& finestra)
    {
        finestra.findChild<QPushButton*>("BitBtn5")->click();
        // A deletion put off with deleteLater is carried out here, so the next search by name
        // cannot find the old window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FinestraContorni, APlaceOutOfReachGivesWayToTheMiddleOfTheScreen)
{
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint salvato : {QPoint(50000, 100), QPoint(-1500, 100), QPoint(100, -400)}) {
        QWidget* finestra = Apri(salvato, {300, 200});
        ASSERT_TRUE(finestra);
        EXPECT_TRUE(disponibile.contains(finestra->frameGeometry())) << salvato.x() << ',' << salvato.y();
        // QRect::center rounds to whole pixels, hence the one pixel of play.
        EXPECT_LE(std::abs(finestra->frameGeometry().center().x() - disponibile.center().x()), 1);
        Annulla(*finestra);
    }
    // Here the place is within reach and the size alone is too large for the screen.
    QWidget* troppoGrande = Apri(disponibile.topLeft() + QPoint(20, 30), {90000, 90000});
    ASSERT_TRUE(troppoGrande);
    EXPECT_TRUE(disponibile.contains(troppoGrande->frameGeometry()));
    Annulla(*troppoGrande);

    QWidget* aPosto = Apri(disponibile.topLeft() + QPoint(20, 30), {300, 200});
    ASSERT_TRUE(aPosto);
    EXPECT_EQ(aPosto->frameGeometry().topLeft(), disponibile.topLeft() + QPoint(20, 30));
    Annulla(*aPosto);
}

} // namespace
} // namespace korvine
