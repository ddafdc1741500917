// Segments that may touch, overlap or be one and the same.
#pragma once

#include "geometry/Figure.h"
#include "geometry/PuntiComuni.h"

namespace korvine {

/// Whether the two have the same ends, heights included, in either direction.
bool VerificaSegmentiCoincidenti(const Punto3D& a1, const Punto3D& b1, const Punto3D& a2, const Punto3D& b2);

/// One point where the segments cross or touch; the two ends of the shared stretch, the western or else the southern
/// one first, where they overlap. A contact at an end gives that very end.
DuePunti IntersecaSegmentiSovrapposti(const Segmento& a, const Segmento& b);

} // namespace korvine
