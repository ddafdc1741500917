// Keeps the undo stack valid when the tables or the handles that it refers to are renumbered.
#pragma once

#include "cad/core/Annulla.h"

namespace korvine {

/// Tells a recorded operation which index each layer had before, -1 for a new one. Repeated calls add up.
void AnnotaLayerOriginali(Timbro timbro, std::vector<int> origini);

/// `nuovi` holds the new index of each linetype, -1 for a deleted one.
void RinumeraTipiLineaAnnulla(std::span<const int> nuovi);

void ModificaCopieAnnulla(const std::function<void(InfoEntita&)>& modifica);

} // namespace korvine
