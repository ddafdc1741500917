// Plots the drawing on a sheet, true to scale, with the painters of the screen.
#pragma once

#include "cad/core/Vista.h"
#include "cad/printing/ImpostazioniStampa.h"

namespace korvine {

/// World units for each tenth of a millimetre, and the world point at the sheet's lower left, before any correction.
/// The range sets nothing else: whatever falls on the sheet is plotted.
Inquadratura InquadraturaStampa(const ImpostazioniStampa& stampa, const Foglio& foglio);

/// One page with the placed images and, over them, the entities. The view stays as it is.
Pagine StampaEntita(const ImpostazioniStampa& stampa);

} // namespace korvine
