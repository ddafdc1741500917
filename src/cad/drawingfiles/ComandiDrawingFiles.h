// The commands that make, open and save drawings.
#pragma once

namespace korvine {

void RegistraComandiDrawingFiles();

} // namespace korvine
