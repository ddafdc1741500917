// Several jobs drawn together in one new drawing.
#pragma once

#include "farm/jobs/RecordLavoro.h"

namespace korvine {

/// Whether it is a survey or a machine job: no other kind is drawn.
bool EntraInCartografia(const SchedaLavoro& scheda);

/// Saves the surveys as "TAV_SOVR_" and the last one's name, then adds the machine jobs. The archive must be closed.
void DisegnaCartografiaLavori(const std::vector<SchedaLavoro>& lavori);

} // namespace korvine
