// An area entity as a polygon that can be measured and clipped.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Poligono.h"

namespace korvine {

/// The outer ring lies at height 0; the islands keep their heights and the colour and linetype of their sides.
CPolig CaricaDaEntita(const Entita& area);

} // namespace korvine
