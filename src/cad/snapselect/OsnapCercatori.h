// The points that each snap mode proposes for the elements under the aperture, with their real heights.
#pragma once

#include "cad/snapselect/OsnapRicerca.h"

namespace korvine {

/// Points, and the insertion points of blocks.
void CercaOsnapNodo(RicercaOsnap& ricerca);
void CercaOsnapTesto(RicercaOsnap& ricerca);
void CercaOsnapFine(RicercaOsnap& ricerca);
void CercaOsnapMedio(RicercaOsnap& ricerca);
void CercaOsnapCentro(RicercaOsnap& ricerca);
/// Of different entities, at the height of the earlier one.
void CercaOsnapIntersezione(RicercaOsnap& ricerca);
/// From `PuntoAncora`. Says so when an arc has none.
void CercaOsnapPerpendicolare(RicercaOsnap& ricerca);
/// An ellipse offers its point only to a cursor outside it.
void CercaOsnapVicino(RicercaOsnap& ricerca);

} // namespace korvine
