// The ENTITIES section of a DXF file.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

/// The entities of the drawing in their order. Runs of those that take no new handle are spelled on helper threads
/// while the file is written in order, so the file is the same whatever the number of threads.
void ScriviEntitaDXF(ScrittoreDXF& dxf);

} // namespace korvine
