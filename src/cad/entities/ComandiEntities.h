// The commands of this folder.
#pragma once

namespace korvine {

void RegistraComandiEntities();

} // namespace korvine
