// The commands that change what is already drawn.
#pragma once

namespace korvine {

void RegistraComandiEditing();

} // namespace korvine
