// The extents of the drawing, and the views that frame them or a part of the world.
#pragma once

#include "geometry/Punto.h"

namespace korvine {

// These set `EstensioniDisegno` from the entities and the images, and leave it as it was when there are none.
/// Without what is frozen or hidden.
void CalcolaEstensioneVisibile();
void CalcolaEstensioneTotale();

/// Sets the scale at which `EstensioniDisegno` fills the view but for a small margin and, if asked, the origin.
void ImpostaVistaEstensione(bool ancheOrigine = true);

/// Zooms to the window between two opposite corners, which goes to the bottom left of the view. One too small to
/// show is reported and gives false.
bool ImpostaVistaFinestra(Punto2D angolo, Punto2D opposto);

} // namespace korvine
