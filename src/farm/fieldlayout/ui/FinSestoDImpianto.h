// The window of the planting tools: one page for each of their modes.
#pragma once

#include "farm/fieldlayout/ElementiSesto.h"

namespace korvine {

/// Opens the page of `modo`, modal for a point or multiple points and otherwise beside the drawing, where lines and
/// points are picked meanwhile. While a page beside the drawing is open, that page comes forward instead.
void MostraPannelloSesto(ModoSesto modo);

/// The page open beside the drawing; `Nessuno` when there is none.
ModoSesto PaginaSestoAperta();

} // namespace korvine
