// The menu items of the planting count from row ends.
#pragma once

namespace korvine {

void RegistraComandiComputo();

} // namespace korvine
