// "Fast Tools": the blocks of the program's Blocks folder, as a strip of pictures beside the drawing.
#pragma once

class QMainWindow;

namespace korvine {

/// Adds the panel to the window, docked or hidden as it was left, and registers its menu items.
void CreaGestoreBlocchi(QMainWindow& finestra);

} // namespace korvine
