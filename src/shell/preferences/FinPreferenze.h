// The preferences dialog.
#pragma once

namespace korvine {

void AvviaComandoPreferenze();

} // namespace korvine
