// Which window is in front, and what it shows.
#pragma once

#include <QWidget>

namespace korvine::guida {

/// Starts noting the order in which windows open, for as long as `padrone` lives.
void SorvegliaFinestre(QObject& padrone);

/// Whether the program is at work behind its wait window.
bool ProgrammaOccupato();
/// A wait window with an Annulla is on screen: the program may be busy in a step of its own that never blocks.
bool AttesaAnnullabileAperta();

/// Null before start-up and after closing.
QWidget* CercaFinestraPrincipale();
/// Fails if a modal window keeps the user from it.
QWidget& FinestraPrincipale();

/// The windows that the user can work, front first: an open pop-up, then the modal window or else all the others.
QList<QWidget*> FinestreRaggiungibili();
QWidget& FinestraDavanti();
void PortaDavanti(QWidget& finestra);
/// Gives a window the keyboard, closing any pop-up over it.
void Attiva(QWidget& finestra);
/// Whether the frame of a window shows a close button: a pop-up closes as a menu does.
bool HaPulsanteChiusura(const QWidget& finestra);

/// A control within reach, by its name or else by its caption or label; null when there is none.
QWidget* CercaControllo(const QString& nome);
QWidget& Controllo(const QString& nome);

/// What a control holds, in the words that `set` takes.
QString ValoreDi(const QWidget& controllo);
/// A line for each control of a window.
QString Descrivi(const QWidget& finestra);
QStringList Messaggi();
/// The front window and the last messages, for the report of a failure.
QString Situazione();

} // namespace korvine::guida
