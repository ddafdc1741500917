// The reversible scrambler. It keeps a text from a casual glance and no more: secrets belong in `Segreti.h`.
#pragma once

#include <QString>

namespace korvine {

enum class ModoCodifica { Decodifica = 0, Codifica = 1 };

/// Serves the printable characters of Windows-1252; their scrambled form has no line break. Restoring a text that was
/// not scrambled gives an empty one.
QString CodificaStringa(const QString& testo, ModoCodifica modo);

} // namespace korvine
