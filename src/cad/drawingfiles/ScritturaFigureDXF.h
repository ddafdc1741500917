// The filled figures in a DXF file: in the program's own entities, or in forms that other programs read.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

void ScriviTratteggioDXF(ScrittoreDXF& dxf, const Entita& tratteggio);
void ScriviAreaDXF(ScrittoreDXF& dxf, const Entita& area);
void ScriviFaccia3DDXF(ScrittoreDXF& dxf, const Entita& faccia);

} // namespace korvine
