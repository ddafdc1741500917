// The command that marks equal parts of an entity with points.
#pragma once

namespace korvine {

void RegistraComandoDividi();

} // namespace korvine
