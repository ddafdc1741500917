// The commands and menu items of the planting layouts and the pivots.
#pragma once

namespace korvine {

void RegistraComandiFieldlayout();

} // namespace korvine
