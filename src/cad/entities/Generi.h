// Any entity drawn or measured, whatever its kind.
#pragma once

#include "cad/core/Entita.h"
#include "cad/entities/Pittore.h"

namespace korvine {

/// Draws an entity of any list in its own colours and linetypes, and without highlight; nothing when it is frozen.
void DisegnaEntita(Pittore& pittore, const Entita& entita);

/// Empty for an entity that has no shape.
Estensione EstensioneEntita(const Entita& entita);

} // namespace korvine
