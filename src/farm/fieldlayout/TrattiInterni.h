// Where a straight row or guide line lies inside a field's ring.
#pragma once

#include "geometry/Poligono.h"

namespace korvine {

/// The stretches of `segmento` inside the outer ring, in order from its start. A vertex that the segment passes through
/// is one crossing, whatever the number of sides that meet there; a vertex that it only touches is a stretch of no
/// length. A stretch along a side counts as inside.
std::vector<Segmento> TrattiInterni(const CPolig& anello, const Segmento& segmento);

} // namespace korvine
