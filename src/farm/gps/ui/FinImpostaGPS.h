// The window that opens the GPS section: receiver model, port and antenna offset.
#pragma once

#include "farm/gps/ImpostazioniGPS.h"

namespace korvine {

/// False when the user cancels. The port may come back with its description.
bool ChiediImpostazioniGPS(ImpostazioniGPS& impostazioni);

} // namespace korvine
