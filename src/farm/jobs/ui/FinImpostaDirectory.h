// The dialog of the work folders.
#pragma once

namespace korvine {

/// Ok applies and stores them.
void MostraImpostaDirectory();

} // namespace korvine
