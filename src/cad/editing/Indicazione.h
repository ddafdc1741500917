// Picking the one entity that a step works on, and keeping it highlighted until the next step.
#pragma once

#include "cad/core/Passi.h"

#include <optional>

namespace korvine {

/// Fills in `Clic` and `Tastiera`, unless they are given, so that both hand a world point, never snapped, to `accetta`.
PassiComando PassiDiIndicazione(std::function<void(Punto2D)> accetta, PassiComando passi = {});

/// The head of the first unmarked entity at the point. When there is none, says so.
std::optional<int> IndicaEntita(Punto2D punto);

/// Marks all the records of an entity as `SelezionatoComeRiferimento`.
void TrattieniEntita(int indiceTesta);
/// Clears that mark and gives the head that had it; nothing when it was deselected meanwhile.
std::optional<int> RilasciaEntita();

} // namespace korvine
