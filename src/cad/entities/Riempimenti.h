// Hatch entities, and the fills of hatches, areas and 3D faces.
#pragma once

#include "cad/entities/Aree.h"

namespace korvine {

/// A hatch in the colour of `attributi`, bounded by the selected lines and polylines; an arc counts as its chord.
/// The message list is told how many entities served. Nothing is made when none did.
std::optional<int> CreaTratteggioDaSelezione(const Attributi& attributi, const Campitura& campitura);

/// The fill of a hatch, an area or a 3D face, in its own colour and without the border. Islands and inner rings are
/// holes. A dot of the pattern is a line without length; a dotted pen gets whole lines in place of dashes.
void DisegnaTratteggio(Pittore& pittore, const Entita& figura);

} // namespace korvine
