// The plot command, and the pick of its window in the drawing.
#pragma once

namespace korvine {

void RegistraComandiPrinting();

} // namespace korvine
