// Polylines, and borders in the form of polylines, in a DXF file.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

/// As a POLYLINE or as LINEs, by the options.
void ScriviPolilineaDXF(ScrittoreDXF& dxf, const Entita& polilinea);

/// The border of an area or a 3D face as a POLYLINE.
void ScriviBordoComePolilinea(ScrittoreDXF& dxf, const Entita& figura);

} // namespace korvine
