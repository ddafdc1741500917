// The command that deletes the selected entities.
#pragma once

namespace korvine {

void RegistraComandoCancella();

} // namespace korvine
