// Where the text editor prints: a print queue, or the built-in PDF printer into a file.
#pragma once

#include <QString>

class QTextDocument;

namespace korvine {

/// Asks for the printer, and for the PDF printer the file, proposed in the reports' PDF folder under the document's
/// name; then prints the document, wrapped to the paper. Says what failed.
void StampaDocumentoEditor(const QTextDocument& documento, const QString& nomeDocumento);

} // namespace korvine
