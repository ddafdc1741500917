// The dialog that edits the settings of a sheet's frame, title block and coordinate grid.
#pragma once

namespace korvine {

void MostraFoglio();

} // namespace korvine
