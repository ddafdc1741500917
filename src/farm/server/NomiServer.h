// Names that come from the user or from a server and become part of a path.
#pragma once

#include <QString>

namespace korvine {

/// Whether the name can stand as one element of a local or remote path: not empty, and without "/", "\", ".." or
/// control characters.
bool NomeServerSicuro(const QString& nome);

} // namespace korvine
