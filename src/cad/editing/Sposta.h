// The commands that move, copy and rotate the selected entities.
#pragma once

namespace korvine {

void RegistraComandiSpostaDuplicaRuota();

} // namespace korvine
