// The dialog that chooses an outside CAD program and links the drawing to it.
#pragma once

namespace korvine {

/// Registers the menu item that opens the dialog, and the hidden one that repeats the last link.
void RegistraCollegamentoCAD();

} // namespace korvine
