// The points of the drawing, as points of the current job.
#pragma once

namespace korvine {

/// Asks the user, adds the visible point entities that the job lacks, and draws its plan.
void ImportaPuntiDaDisegno();

} // namespace korvine
