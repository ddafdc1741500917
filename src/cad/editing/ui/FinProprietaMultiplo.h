// The form of the properties to give to several entities.
#pragma once

#include "cad/editing/ProprietaMultiplo.h"

namespace korvine {

/// Nothing is chosen when the user cancels.
ProprietaScelte ChiediProprieta();

} // namespace korvine
