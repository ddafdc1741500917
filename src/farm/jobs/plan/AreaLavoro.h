// Filled areas of the cartography.
#pragma once

#include "geometry/Poligono.h"
#include "platform/Colore.h"

namespace korvine {

/// Puts the ring on the layer "AREA", its islands as holes in the fill, unless it has fewer than three vertices.
void DisegnaAreaColorata(const CPolig& poligono, Colore colore);

/// The same for the outline of the current job.
void DisegnaAreaLavoro(Colore colore);

} // namespace korvine
