// The pivots in the drawing: circle, radius line to the north and name, on layer PIVOT with the mark of the plan.
#pragma once

#include "farm/fieldlayout/pivot/Pivot.h"
#include "platform/Colore.h"

namespace korvine {

inline constexpr const char* LayerPivot = "PIVOT";
inline constexpr Colore ColorePivot = 0xFFFF00;

/// Adds nothing, not even the layer, for an empty list.
void DisegnaListaPivot(const CPivot& lista);
/// Those of the current job, for its plan.
void DisegnaPivot();
/// As the plan, with each circle filled in a shade of the layer's colour; then the smaller areas go over the larger.
void DisegnaPivotCartografia();
/// Removes the generated entities of layer PIVOT, and draws the list in their place. The user's own stay.
void RidisegnaPivotGestione(const CPivot& lista);

} // namespace korvine
