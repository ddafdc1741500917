// The command that chains the selected lines, arcs and polylines into polylines.
#pragma once

namespace korvine {

void RegistraComandoUnisci();

} // namespace korvine
