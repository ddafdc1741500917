// The window in which the user picks one point of the current job.
#pragma once

#include "farm/jobs/RecordLavoro.h"

namespace korvine {

/// Nothing when the user cancels or the job has no points. What they edit in the grid is stored either way.
std::optional<PuntoLavoro> ScegliPuntoLavoro();

} // namespace korvine
