// The character map: how each code looks in the font of the current text style.
#pragma once

namespace korvine {

void MostraSetCaratteri();

} // namespace korvine
