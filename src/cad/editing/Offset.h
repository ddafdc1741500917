// The command that adds parallel copies of entities.
#pragma once

namespace korvine {

void RegistraComandoOffset();

} // namespace korvine
