// The dialog in front of both cartography sheets.
#pragma once

namespace korvine {

enum class TipoTavola { Sovrapposta = 0, Affiancata = 1 };

/// Asks how the sheet is to look, remembers it, and draws the sheet; nothing when the user cancels.
void CreaTavolaRilievo(TipoTavola tipo, bool gruppoColore = true);

} // namespace korvine
