// The commands that trim, extend and break one picked entity after another.
#pragma once

namespace korvine {

void RegistraComandiTaglio();

} // namespace korvine
