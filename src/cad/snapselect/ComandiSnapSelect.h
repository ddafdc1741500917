// The commands of this folder.
#pragma once

namespace korvine {

void RegistraComandiSnapSelect();

} // namespace korvine
