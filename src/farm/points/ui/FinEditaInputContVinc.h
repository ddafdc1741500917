// The contour and constraint editor: a window on top of the main one, which leaves the drawing free to work in.
#pragma once

namespace korvine {

/// Starts a new drawing with the job's plan, after the question on saving the present one, and opens the editor.
void EditaContorniVincoli();

} // namespace korvine
