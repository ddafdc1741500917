// The palette of 256 colour indexes that drawing files and colour dialogs speak in.
#pragma once

#include "platform/Colore.h"

#include <optional>

namespace korvine {

/// The palette's entry; black for an index outside 0..255.
Colore ColoreDaIndice(int indice);

/// The lowest index from 1 to 255 that has exactly this colour. Black has none.
std::optional<int> IndiceDaColore(Colore colore);

/// A DXF colour number for any colour, chosen by hue and paleness; 256 for "by layer", 0 for "by block".
int IndiceColoreDXF(Colore colore);

} // namespace korvine
