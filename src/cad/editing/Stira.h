// The command that moves the points which its windows hold.
#pragma once

namespace korvine {

void RegistraComandoStira();

} // namespace korvine
