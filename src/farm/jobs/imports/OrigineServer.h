// The mark that a job keeps of the file on the software server that a server import made it from.
#pragma once

#include "platform/Esito.h"

#include <optional>

namespace korvine {

/// Writes the mark into the job's .kri, in a section of its own that older versions pass over, with a fingerprint of
/// the job as it now is. The last write of an import, in the same change.
Esito SegnaLavoroDaServer(const QString& lavoro, const QString& fileServer);

/// The server's file, with its folder, when the job carries a mark of its own. A copy or a renamed job carries another
/// job's name in it, and so none: it is the user's.
std::optional<QString> OrigineDaServer(const QString& lavoro);

/// Whether the job's tables (points, outline, lines, triangles) or the rest of its .kri (grid, pivots, layout) are no
/// longer those that the server import wrote. Reads them whole.
bool CambiatoDopoImportazione(const QString& lavoro);

} // namespace korvine
