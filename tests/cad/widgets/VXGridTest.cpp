/*
 * Drives a TVXGrid the way an operator does, with key and mouse events sent straight to it, and
 * reads back the cells, the first column and the window title. Its menus are answered by
 * triggering an entry directly, and its questions by the answers queued in utente.Risposte.
 */
#include "cad/widgets/VXGrid.h"

#include "support/ProvaDisegno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace korvine {
namespace {

struct GrigliaRighe : ProvaDisegno {
    GrigliaRighe()
    {
        Griglia.setWindowTitle("Zoom - Linea 1/4");
        Griglia.show();
    }

    void Tasto(Qt::Key tasto, Qt::KeyboardModifiers con = {})
    {
        QKeyEvent evento(QEvent::KeyPress, tasto, con);
        QApplication::sendEvent(&Griglia, &evento);
    }

    void Destro(QEvent::Type tipo, int riga)
    {
        // visualRect is in viewport coordinates, and the viewport is what receives the mouse
        // events, so the point needs no mapping.
        const QPointF punto = Griglia.visualRect(Griglia.model()->index(riga, 0)).center();
        QMouseEvent evento(tipo, punto, punto, Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(Griglia.viewport(), &evento);
    }

    void Scegli(int voce)
    {
        // The newest menu is taken to be the last child found. The entry is counted from 0 among
        // all actions, separators included.
        QMenu* menu = Griglia.findChildren<QMenu*>().last();
        menu->hide();
        menu->actions().at(voce)->trigger();
    }

    QString Nomi() const
    {
        QStringList nomi;
        for (int riga = 0; riga < Griglia.rowCount(); ++riga)
            nomi << Griglia.Cella(riga, 0);
        return nomi.join(u',');
    }

    TVXGrid Griglia{"1,Punto,30,S,§2,EST,-80,R;2,§3,N,0,i,"};
};

TEST_F(GrigliaRighe, ChecksANumberWhenItsCellIsLeft)
{
    // A value is checked when the current cell moves away, here to column 0. Column 1 takes a
    // comma as the decimal point and shows two decimals; column 2 wants a whole number, and 7.5
    // becomes 0 rather than 7.
    for (const auto& [colonna, scritto, atteso] :
         {std::tuple{1, "3,5", "3.50"}, {1, "abc", "0.00"}, {1, "", "0.00"}, {2, " 7 ", "7"}, {2, "7.5", "0"}}) {
        Griglia.setCurrentCell(0, colonna);
        Griglia.ImpostaCella(0, colonna, scritto);
        Griglia.setCurrentCell(0, 0);
        EXPECT_EQ(Griglia.Cella(0, colonna), atteso);
    }
}

TEST_F(GrigliaRighe, KeysAddAndDeleteRowsAndTheTitleFollows)
{
    Griglia.ImpostaCella(0, 0, "A");
    EXPECT_EQ(Griglia.windowTitle(), "Zoom - Vuoto");
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    Griglia.ImpostaCella(1, 0, "B");
    // Insert puts a blank row above the current one, so B moves down and the blank row becomes
    // current, the second of three.
    Tasto(Qt::Key_Insert);
    EXPECT_EQ(Nomi(), "A,,B");
    EXPECT_EQ(Griglia.windowTitle(), "Zoom - Linea 2/3");

    Griglia.ConfCanc = true;
    // One answer is used per key press. The refused one leaves the rows alone, then the blank row,
    // B and A go in turn.
    utente.Risposte = {Risposta::Annulla, Risposta::Ok, Risposta::Ok, Risposta::Ok};
    for (const char* restano : {"A,,B", "A,B", "A", ""}) {
        Tasto(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Nomi(), restano);
    }
    EXPECT_EQ(Griglia.windowTitle(), "Zoom - Vuoto");
}

TEST_F(GrigliaRighe, MovesADraggedRangeThroughTheClipboard)
{
    Griglia.setRowCount(4);
    for (int riga = 0; riga < 4; ++riga)
        Griglia.ImpostaCella(riga, 0, QChar(u'A' + riga));
    // The drag runs upwards, from row 1 to row 0, and still takes both rows: entry 1 cuts A and B.
    Destro(QEvent::MouseButtonPress, 1);
    Destro(QEvent::MouseMove, 0);
    Destro(QEvent::MouseButtonRelease, 0);
    Scegli(1);
    EXPECT_EQ(Nomi(), "C,D");
    Griglia.setCurrentCell(1, 0);
    Tasto(Qt::Key_F3);
    Scegli(4);
    Tasto(Qt::Key_F3);
    Scegli(3);
    // One paste lands before D and the other after it, so the clipboard still holds A and B after
    // the first.
    EXPECT_EQ(Nomi(), "C,A,B,D,A,B");
}

} // namespace
} // namespace korvine
