// The commands and menu items of the point tables.
#pragma once

namespace korvine {

void RegistraComandiPoints();

} // namespace korvine
