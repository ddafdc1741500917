// The BLOCKS and ENTITIES sections of a DXF file, and the entities of one record.
#pragma once

#include "cad/drawingfiles/ScrittoreDXF.h"

namespace korvine {

void ScriviBlocchiDXF(ScrittoreDXF& dxf);
void ScriviEntitaDXF(ScrittoreDXF& dxf);

void ScriviLineaDXF(ScrittoreDXF& dxf, std::int64_t handle, const AspettoDXF& aspetto, const Punto3D& da,
                    const Punto3D& a);

} // namespace korvine
