// Whole files. Paths ignore case; a file is written beside its target and renamed, so a failure leaves the old one.
// A link of this user's in a folder that only this user can write is written through, the copy beside the file that it
// leads to; in a folder that others can write, a link is refused.
#pragma once

#include "platform/Esito.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QIODevice;

namespace korvine {

/// With `pagineGrandi`, the bytes lie in large pages where the host has them (`PreferisciPagineGrandi`).
Risultato<QByteArray> LeggiFile(const QString& percorso, bool pagineGrandi = true);
/// The same in small pages, which threads fill a piece each where the file is large: for a text that is read through
/// once and given back as it goes.
Risultato<QByteArray> LeggiFileInPezzi(const QString& percorso);
/// The first bytes of a file, at most `massimo`, and the size of the whole.
struct InizioFile {
    QByteArray Byte;
    qint64 Dimensione = 0;
};
Risultato<InizioFile> LeggiInizioFile(const QString& percorso, qint64 massimo);
/// Fills as much of `byte` as an open file holds from `posizione` on, from any thread, and gives how much that is, or
/// the error's number negated.
qint64 LeggiDaAperto(int descrittore, qint64 posizione, std::span<char> byte);
/// The lines of a text file, decoded by `DecodificaTesto`.
Risultato<QStringList> LeggiRighe(const QString& percorso);

Esito ScriviFile(const QString& percorso, QByteArrayView contenuto);
/// For content made piece by piece, on a device that may be sought and opened again. A write to it that fails or falls
/// short fails the whole, whatever `scrivi` does to the device afterwards, and is named as the reason; so does an
/// `Errore` that `scrivi` throws.
Esito ScriviFileCon(const QString& percorso, const std::function<void(QIODevice&)>& scrivi);
/// Windows-1252 with CR LF, for files that their readers know in that code page only: a character that it lacks
/// fails the write, naming it, and nothing is written.
Esito ScriviRighe(const QString& percorso, const QStringList& righe);
/// As `ScriviRighe` while every character fits that code page, else as `SalvaTestoUnicode`, or in UTF-8 with its mark
/// for the files that programs read which know no UTF-16: nothing turns into "?".
enum class Unicode { Utf16, Utf8 };
Esito ScriviRigheFedeli(const QString& percorso, const QStringList& righe, Unicode unicode = Unicode::Utf16);

/// The text of a file that begins with the mark of UTF-16, as `DaUtf16` gives it; of another file, as `altrimenti`
/// decodes its bytes. UTF-16 is read straight into the text, which spares a copy as large as the file.
Risultato<QString> LeggiTesto(const QString& percorso, QString (*altrimenti)(QByteArrayView));

/// Whether the file exists and begins with the mark of UTF-16.
bool VerificaFileUnicode(const QString& percorso);
/// UTF-16 in either byte order; little-endian when there is no mark.
Risultato<QStringList> CaricaTestoUnicode(const QString& percorso);
/// Little-endian UTF-16 with the mark and CR LF.
Esito SalvaTestoUnicode(const QString& percorso, const QStringList& righe);

/// Replaces the destination. The copy keeps the time of the last change, and stays executable if the source is. Only a
/// regular file is copied, and not through a link in a folder that others can write.
Esito CopiaFile(const QString& origine, const QString& destinazione);
/// Replaces the destination, also on another disk; as a write does, it refuses a link in a folder that others can
/// write.
Esito SpostaFile(const QString& origine, const QString& destinazione);
/// Succeeds as well when there is no such file.
Esito EliminaFile(const QString& percorso);
/// The file that `nome` would be the replacing copy of, as a write of this program names it beside its target: the
/// target's name, a point, a number or six letters and digits, and "~". Empty for any other name.
QString FileDellaCopia(const QString& nome);
/// Deletes in `cartella` the copies that writes cut short by a kill left beside their targets, for the targets that
/// `proprio` takes for the program's own (it gets the bare name). Only a regular file of this user that no running
/// write holds.
void EliminaCopieInterrotte(const QString& cartella, const std::function<bool(const QString& file)>& proprio);
/// The file that a write of `percorso` replaces: the name itself, or the file that a link there leads to, link after
/// link, where each is this user's and lies in a folder that only this user can write. A link or a special file in a
/// folder that others can write is refused by name, as the readers refuse it.
Risultato<QString> DestinazioneScrittura(const QString& percorso);
/// The name by which a failed write names its file to the user: for a copy that is to take a file's place
/// (`FileDellaCopia`), that file's; else the name itself.
QString NomeDelFileScritto(const QString& percorso);
/// Whether others than this user may write in the folder, and so may have put links there. A write refuses a link or
/// a special file in such a folder; elsewhere it replaces it.
bool CartellaCondivisa(const QString& cartella);
/// Fails, naming it, for a link or anything but a regular file; succeeds where the name is free.
Esito VerificaFileNormale(const QString& percorso);
/// What tells one state of a file from another: a write, or a rename over it, changes one of these at least.
struct StatoSulDisco {
    qint64 Dimensione = 0;
    qint64 Modifica = 0; ///< Nanoseconds since the epoch of the last change of its bytes.
    quint64 Dispositivo = 0;
    quint64 Inode = 0;

    friend bool operator==(const StatoSulDisco&, const StatoSulDisco&) = default;
};
/// The state of the file that the name leads to, through links; none where there is no file.
std::optional<StatoSulDisco> StatoDelFile(const QString& percorso);
/// Makes the folder and those above it, where they are missing.
Esito CreaCartella(const QString& percorso);
/// Makes sure on disk that the folder holds the names it holds now, as renames and new files left them.
Esito SincronizzaCartella(const QString& percorso);

} // namespace korvine
