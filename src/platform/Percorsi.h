// Paths as settings and jobs write them: either slash separates folders, and names match whatever their case.
#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace korvine {

/// With every backslash turned into a slash.
QString NormalizzaPercorso(QString percorso);
/// Trimmed, normalised and ending in a slash. An empty path stays empty.
QString BarraFinale(const QString& percorso);

/// The path to hand to the system: each name that exists in another case is spelled as on disk, the others stay as
/// given. The routines of `File.h` and `FileIni` do this themselves.
QString RisolviPercorso(const QString& percorso);
/// Whether the name is taken by anything but a folder: a pipe or a device counts, so that the one who reads or writes
/// it refuses it by name rather than find nothing there.
bool EsisteFile(const QString& percorso);
bool EsisteCartella(const QString& percorso);

// For "Lavori\Vigna.2.krw" these give, in order: "Lavori/", "Vigna.2.krw", "Vigna.2" and ".krw".
QString CartellaDelFile(const QString& percorso);
QString NomeDelFile(const QString& percorso);
QString NomeSenzaEstensione(const QString& percorso);
QString EstensioneDelFile(const QString& percorso);

/// `estensione` includes its point; an empty one removes the extension.
QString CambiaEstensione(const QString& percorso, const QString& estensione);
bool HaEstensione(const QString& percorso, const QString& estensione);

/// Whether a text holds a control or a format character (such as a right-to-left override), which would make a
/// name show other than it is.
bool HaCaratteriNascosti(QStringView testo);
/// The text with each character that would not show, or would turn the text round it, written as its code
/// ("U+202E"): for a message that names what it refuses.
QString TestoVisibile(QStringView testo);
/// The same for a text of several lines, which keeps its line breaks and tabs.
QString RigheVisibili(QStringView testo);
/// Why a file was refused, under the file's name: the name on a line of its own, unless the reason begins with it.
QString MotivoDelFile(const QString& file, const QString& motivo);
/// Whether a name, appended to a folder, names an entry of that very folder: not blank, "." nor "..", and without
/// "/", "\" or control characters. It may hold characters that do not show.
bool NomeFileNellaCartella(const QString& nome);
/// Whether a name from a server or a file, appended to a folder, names an entry of that very folder, and shows as
/// it is.
bool NomeFileSicuro(const QString& nome);

/// Matches "*" and "?" ignoring case; "*.*" matches every name, with or without a point.
bool CorrispondeAMaschera(const QString& nome, const QString& maschera);

struct VoceCartella {
    QString Percorso;
    /// In this order: "D" folder, "R" read-only, "H" hidden, "A" regular file.
    QString Attributi;
    qint64 Dimensione = 0;
    QDateTime Modifica;
};

/// The entries that match a mask such as "Lavori/*.krw" and have any of the attribute letters of `filtro`, sorted by
/// name. "T" keeps all. "." and ".." are listed like any other folder.
std::vector<VoceCartella> ElencaFile(const QString& maschera, const QString& filtro = "A");

} // namespace korvine
