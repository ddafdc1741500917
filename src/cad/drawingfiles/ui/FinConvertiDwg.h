// The user's part in a DWG conversion: its options, and the key that stops it.
#pragma once

#include "cad/drawingfiles/ConversioneDwg.h"

namespace korvine {

/// False, with the options as they were, when the user cancels.
bool ChiediOpzioniDwg(OpzioniDwg& opzioni);

/// Lets the windows paint and tells whether F10 was pressed since the last call. Any other input is dropped.
bool PremutoF10();

} // namespace korvine
