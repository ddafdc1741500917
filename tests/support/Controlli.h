// Finds and works single controls as a user would.
#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QWidget;

namespace korvine {

/// Without "&", accents or the apostrophes that stand for them, and with single blanks.
QString TestoPiano(const QString& testo);
/// Whether two captions are the same but for that, their case, a shortcut, and a final "..." or ":".
bool StessaDidascalia(const QString& prima, const QString& seconda);
QAbstractButton* PulsanteConDidascalia(const QWidget& contenitore, const QString& didascalia);

/// Opens the tabs that lead to the control and gives it the focus. False if it stays out of the user's reach.
bool Raggiungi(QWidget* controllo);
bool Clicca(QAbstractButton* pulsante);
void InviaTasto(QWidget& controllo, int tasto, const QString& testo = {});
void ScegliVoce(QComboBox& tendina, int indice);

/// "ROW" or "ROW,COLUMN", where a row is its number from 0 or a text in it. In a list the text is tried first.
QModelIndex CercaCella(const QAbstractItemView& vista, const QString& posto);

/// Types a text, ticks ("1" or "0"), picks an item, a radio button or a tab by its text or its number, goes to a cell,
/// or changes one ("ROW,COLUMN=TEXT").
bool Imposta(QWidget& controllo, const QString& valore);

} // namespace korvine
