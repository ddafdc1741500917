// The command that sets the user coordinate system, and the picks that its dialog steps aside for.
#pragma once

namespace korvine {

void RegistraComandoImpostaUcs();

} // namespace korvine
