// The commands and menu items of the telecontrol, the machine work imports and the updates.
#pragma once

namespace korvine {

void RegistraComandiServer();

} // namespace korvine
