// Where two ellipses or elliptic arcs meet.
#pragma once

#include "geometry/Ellisse.h"

namespace korvine {

/// Four points at most, save for a cluster near a tangency.
using PuntiEllissi = PuntiComuni<12>;

/// Points closer than a thousandth of the major semi-axis of `a` count as one. Arcs of one ellipse never meet.
PuntiEllissi IntersecaEllissi(const Ellisse& a, const Ellisse& b);

} // namespace korvine
