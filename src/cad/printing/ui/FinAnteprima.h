// The print preview: modal, maximised, and first zoomed to the whole page.
#pragma once

#include "platform/Pagine.h"

namespace korvine {

/// `FinAnteprima`, for a plot: with a reference grid and rulers.
void MostraAnteprima(const Pagine& pagine);

/// `FinAnteprimaTesto`, for a report: with buttons that turn the pages.
void MostraAnteprimaTesto(const Pagine& pagine);

} // namespace korvine
