// The window of the guidance screen.
#pragma once

#include "farm/gps/ImpostazioniGPS.h"

namespace korvine {

/// Runs the GPS section on the current job until the window is closed, in whatever way.
void MostraGuidaGPS(const ImpostazioniGPS& impostazioni);

} // namespace korvine
