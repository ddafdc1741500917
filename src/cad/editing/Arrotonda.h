// The command that smooths polylines.
#pragma once

namespace korvine {

void RegistraComandoArrotonda();

} // namespace korvine
