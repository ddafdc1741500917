// The one rule for what the DXF reader passes over of an entity, a table entry or a header variable that it keeps.
#pragma once

#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LettoreGruppi.h"

namespace korvine {

/// Whether the value is empty, or a number equal to `predefinito`. A text is never the default.
bool ValorePredefinito(const LettoreGruppi& gruppi, double predefinito = 0);

/// Takes a group that the reader does not keep. The file's structure (handles, owners, subclass markers, reactor and
/// dictionary groups, comments) and the extended data past its application's name count for nothing; an
/// application's extended data, a lineweight and a linetype scale count by what they mean; any other value that is
/// not `predefinito` (as `ValorePredefinito` judges it) counts among the other properties.
void ContaNonLetto(const LettoreGruppi& gruppi, TralasciatiDXF& tralasciati, double predefinito = 0);

} // namespace korvine
