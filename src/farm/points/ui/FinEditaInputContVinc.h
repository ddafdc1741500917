// The contour and constraint editor: a window on top of the main one, which leaves the drawing free to work in.
#pragma once

namespace korvine {

/// Starts a new drawing with the job's plan, after the question on saving the present one, and opens the editor.
void EditaContorniVincoli();

/// Before the program closes: an editor whose segments differ from the job's asks whether to leave them; one that
/// goes is dropped as Annulla drops it, so that no save of the drawing keeps its lines. False when the user stays.
bool ConfermaUscitaEditorContorni();

} // namespace korvine
