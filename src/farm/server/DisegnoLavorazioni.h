// The combined work list drawn as a new drawing: outlines as lines, each pass as strips as wide as the implement.
#pragma once

#include <QStringList>

namespace korvine {

/// Segments go on the layer "OUTLINE", strips on "PASS" in green and its shade, alternating at each pass; every one
/// is a 3D face. False, with nothing drawn, when the user keeps the present drawing. Throws `Errore` for a bad number.
bool DisegnaLavorazioni(const QStringList& elenco);

} // namespace korvine
