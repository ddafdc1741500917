// The window of the guidance screen.
#pragma once

#include "farm/gps/ImpostazioniGPS.h"
#include "platform/Esito.h"

#include <functional>

namespace korvine {

/// Runs the GPS section on the current job until the window is closed, in whatever way; what leaving stores goes with
/// what `poi` stores (`SezioneGPS::Chiudi`).
void MostraGuidaGPS(const ImpostazioniGPS& impostazioni, const std::function<Esito()>& poi);

} // namespace korvine
