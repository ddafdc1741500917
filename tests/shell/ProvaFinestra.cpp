/*
 * Drives the program's main window with synthetic key, mouse and wheel events aimed at its drawing
 * view. Avvia has to succeed first, since the other methods dereference the window it stores. Each
 * event passes through Invia, which delivers it at once and then synchronises the window, so a
 * test can check the outcome right after the call.
 */
#include "ProvaFinestra.h"

#include "shell/console/ElencoMessaggi.h"
#include "shell/view/VistaDisegno.h"

#include <QKeyEvent>

namespace korvine {

bool ProvaFinestra::Avvia(const QStringList& argomenti)
{
    // The old window goes before the new one is built; assignment alone would build the second
    // while the first still lived.
    finestra.reset();
    finestra = AvviaProgramma({cartella.Percorso(), argomenti, false, QSize(1280, 800)});
    Vista.Inquadra({0.5, {500000, 5000000}});
    return finestra != nullptr;
}

void ProvaFinestra::Tasto(int tasto, const QString& testo, QEvent::Type tipo)
{
    // To the view: typing reaches the command line from anywhere.
    Invia(finestra->Disegno(), QKeyEvent(tipo, tasto, Qt::NoModifier, testo));
}

void ProvaFinestra::Digita(const QString& testo)
{
    // Qt's key codes for letters and digits equal their upper-case characters: 'a' goes out as key
    // 65, Qt::Key_A, with the text "a".
    for (const QChar carattere : testo)
        Tasto(carattere.toUpper().unicode(), carattere);
}

void ProvaFinestra::DigitaRiga(const QString& riga)
{
    Digita(riga);
    Tasto(Qt::Key_Return);
}

void ProvaFinestra::Mouse(QEvent::Type tipo, Pixel dove, Qt::MouseButton pulsante)
{
    const QPointF punto(dove.X, dove.Y);
    Invia(finestra->Disegno(), QMouseEvent(tipo, punto, punto, pulsante, pulsante, Qt::NoModifier));
}

void ProvaFinestra::Rotella(Pixel dove, int delta)
{
    const QPointF punto(dove.X, dove.Y);
    Invia(finestra->Disegno(),
          QWheelEvent(punto, punto, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

QStringList ProvaFinestra::Messaggi() const
{
    return finestra->Messaggi().Righe();
}

void ProvaFinestra::Invia(QWidget& destinatario, QEvent&& evento)
{
    QApplication::sendEvent(&destinatario, &evento);
    finestra->Sincronizza();
}

} // namespace korvine
