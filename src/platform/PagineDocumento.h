// A text document as pages, set as the document prints itself, for the printer and the PDF to share.
#pragma once

#include "platform/Pagine.h"

#include <QPageLayout>

class QTextDocument;

namespace korvine {

/// The document wrapped to the printable part of `pagina`, with margins of 2 cm and each page's number at the foot,
/// as Qt prints a document that has no page size. Its texts are laid out again by the pages, line by line, in the
/// order that the screen shows.
Pagine ImpaginaDocumento(const QTextDocument& documento, const QPageLayout& pagina, const QString& titolo);

} // namespace korvine
