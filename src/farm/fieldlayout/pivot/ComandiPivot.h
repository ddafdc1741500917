// The commands that make pivots by clicking in the drawing.
#pragma once

namespace korvine {

/// Copies of radius `raggio` at every centre clicked, into the list of the open pivot manager. A click once the
/// manager is gone cancels it.
void AvviaCopiaPivot(double raggio);

void RegistraComandiPivot();

} // namespace korvine
