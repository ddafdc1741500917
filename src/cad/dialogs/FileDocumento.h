// The editor's documents on disk: plain text in its encoding, or rich text.
#pragma once

#include "platform/Esito.h"

class QTextDocument;

namespace korvine {

/// `Utf8` is written with its mark; `Utf8SenzaMarca`, as other programs write it, without.
enum class FormatoDocumento { Ansi, Utf8, Utf8SenzaMarca, Utf16, Rtf };

/// Replaces the document and tells the format from the content. A failure leaves the document alone.
Risultato<FormatoDocumento> CaricaDocumento(const QString& percorso, QTextDocument& documento);

Esito SalvaDocumento(const QString& percorso, const QTextDocument& documento, FormatoDocumento formato);

/// Lines end with CR LF. A text that Windows-1252 cannot hold is written in UTF-16.
Esito SalvaTestoSemplice(const QString& percorso, QString testo, FormatoDocumento formato = FormatoDocumento::Ansi);

} // namespace korvine
