// The dialog that edits the text settings of the plan, kind by kind.
#pragma once

namespace korvine {

/// Every way of closing it saves the kinds that were looked at.
void MostraParametriTesti();

} // namespace korvine
