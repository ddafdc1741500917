// The dialog that switches the watched folder on and chooses it.
#pragma once

namespace korvine {

void MostraImportDirettoCartella();

} // namespace korvine
