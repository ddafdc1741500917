// The filled figures in a DXF file: in the program's own entities, or in forms that other programs read.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

void ScriviTratteggioDXF(ScrittoreDXF& dxf, const Entita& tratteggio);
void ScriviAreaDXF(ScrittoreDXF& dxf, const Entita& area);
void ScriviFaccia3DDXF(ScrittoreDXF& dxf, const Entita& faccia);

/// Whether the format writes a hatch, an area or a 3D face without its fill: a solid fill wherever it writes the
/// figure in other programs' entities or not at all, a pattern wherever it writes its strokes nowhere.
bool RiempimentoTralasciato(const InfoEntita& testa, const FormatoDXF& formato);

} // namespace korvine
