// The dialog of the user coordinate system.
#pragma once

#include "cad/core/Impostazioni.h"

namespace korvine {

enum class SceltaUcs { Annulla, Conferma, PrendiRotazione, PrendiOrigine };

/// Unless the user cancels, `parametri` holds what the fields did; only `Conferma` has checked them.
SceltaUcs MostraFinUcs(ParametriUcs& parametri);

} // namespace korvine
