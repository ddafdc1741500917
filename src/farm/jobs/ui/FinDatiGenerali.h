// The dialog of a job's general data.
#pragma once

namespace korvine {

/// For the current job; tells the user when it is not in the archive or has no points table.
void MostraDatiGenerali();

} // namespace korvine
