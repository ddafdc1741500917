// Registers the commands and the menu items of this folder.
#pragma once

namespace korvine {

void RegistraComandiDialogs();

} // namespace korvine
