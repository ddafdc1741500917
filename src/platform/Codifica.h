// The encodings of text files: Windows-1252, UTF-8, and UTF-16; the marks of both are written and honoured.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace korvine {

/// Each of the 256 bytes has a character of its own, so bytes survive the trip through text.
QChar CarattereAnsi(std::uint8_t codice);
std::optional<std::uint8_t> CodiceAnsi(QChar carattere);

QString DaAnsi(QByteArrayView byte);
/// A character that Windows-1252 lacks becomes "?": a writer asks `RappresentabileInAnsi` first.
QByteArray InAnsi(const QString& testo);
bool RappresentabileInAnsi(const QString& testo);

/// Whether the bytes begin with the mark of UTF-16, in either order.
bool HaMarcaUtf16(QByteArrayView byte);
/// Follows the mark; without one the text is little-endian.
QString DaUtf16(QByteArrayView byte);
/// Little-endian, with the mark.
QByteArray InUtf16(const QString& testo);
/// UTF-8 with its mark.
QByteArray InUtf8ConMarca(const QString& testo);
/// Appends the text as little-endian UTF-16, with no mark.
void AccodaUtf16(QByteArray& byte, QStringView testo);

/// Whether the bytes are UTF-8 by the rule of `DecodificaTesto`: they begin with its mark, or they are valid UTF-8 and
/// hold a byte beyond ASCII. A letter cut in two at the very end, as in a file cut short, spoils only itself.
bool TestoInUtf8(QByteArrayView byte);
/// The text of a file, by the one rule that every reader of text follows: UTF-16 or UTF-8 when it begins with their
/// mark; else UTF-8 when it is valid UTF-8 holding a byte beyond ASCII, as phones and most programs write today; else
/// the code page that such files are written in, Windows-1252.
QString DecodificaTesto(QByteArrayView byte);

/// Splits at CR LF, LF or CR. A break at the very end opens no further line.
QStringList DividiRighe(const QString& testo);
/// The lines that `DividiRighe` gives, as views into `testo`.
std::vector<QStringView> VisteRighe(QStringView testo);
/// The lines of the text that `DecodificaTesto` makes of the bytes, as `DividiRighe` splits it.
QStringList RigheDecodificate(QByteArrayView byte);
/// Ends every line with CR LF.
QString UnisciRighe(const QStringList& righe);

} // namespace korvine
