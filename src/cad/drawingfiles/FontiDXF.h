// Finds the font that a text style of a DXF file names.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// The `InfoStile::Fonte` for a font file or a family, named in upper case. A stroke font is loaded when needed.
Risultato<int> RisolviFonteDXF(const QString& nome);

/// The file that a style's font is written as: a stroke font as its SHX, a host's font as its own file.
QString FileDellaFonte(int fonte);

} // namespace korvine
