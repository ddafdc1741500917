// Points, and the segments and triangles between them, from the entities of a DXF file.
#pragma once

#include "farm/points/import/Importazione.h"

namespace korvine {

/// Whole millimetres, truncated toward zero; a value that already is whole millimetres stays as it is, since in binary
/// 1.005 lies a little below itself.
double AlMillimetro(double metri);
/// A height at the nearest whole millimetre: one written as 54.98499999999999 is 54.985.
double QuotaAlMillimetro(double metri);

/// The variant is the mode less `ModoImporta::Dxf`; terrains of 3D lines have an importer of their own.
void ImportaEntitaDXF(Importazione& importazione);

} // namespace korvine
