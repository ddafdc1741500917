// The command that joins two lines at a sharp corner.
#pragma once

namespace korvine {

void RegistraComandoRaccorda();

} // namespace korvine
