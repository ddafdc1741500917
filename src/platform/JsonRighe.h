// Small JSON objects with one member a line. They are read line by line, because the machines' files need not be
// valid JSON, and nothing is escaped.
#pragma once

#include <QStringList>

#include <vector>

namespace korvine {

/// The value of the member with that very key; a text comes whole, without its outer quotes. Empty when there is none.
QString TrovaValoreEsatto(const QString& chiave, const QStringList& righe);
/// The same or, when no member has that key, the value of the first one whose line contains it.
QString TrovaValore(const QString& chiave, const QStringList& righe);
/// The trimmed elements of an array that stands on its key's line. A missing key gives one empty element.
QStringList TrovaArray(const QString& chiave, const QStringList& righe);

// Member lines, without indentation or comma.
QString ElaboraStringa(const QString& chiave, const QString& testo);
QString ElaboraIntero(const QString& chiave, int numero);
QString ElaboraValore(const QString& chiave, int decimali, double valore);
QString ElaboraBooleano(const QString& chiave, bool valore);

/// The lines of the file that holds these members.
QStringList ElaboraLista(const QStringList& membri);

/// A member and the text of its value, as `Elabora...` writes it.
struct MembroNuovo {
    QString Chiave;
    QString Valore;
};

/// The text of such a file with these members set to their values. Only the value on a member's own line changes;
/// a member that no line holds goes before the closing brace, indented as the first member and with the file's line
/// break, a comma joining it to the one before. Every other byte stays as it came.
QByteArray CambiaMembri(QByteArray testo, const std::vector<MembroNuovo>& membri);

} // namespace korvine
