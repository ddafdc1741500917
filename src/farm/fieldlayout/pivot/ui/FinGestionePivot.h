// The pivot manager: a window beside the drawing that edits, moves, copies, deletes and reports the job's pivots.
#pragma once

namespace korvine {

/// Closes an open manager, saving its pivots, and opens a new one on those of the current job.
void MostraGestionePivot();

} // namespace korvine
