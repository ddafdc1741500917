// The command that breaks the selected entities into simpler ones.
#pragma once

namespace korvine {

void RegistraComandoEsplodi();

} // namespace korvine
