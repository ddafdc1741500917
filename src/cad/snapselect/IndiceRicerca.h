// The boxes that snap and selection search: a cache of the drawing, extended after appends and rebuilt after changes.
#pragma once

#include "cad/snapselect/VerificheSelezione.h"

namespace korvine {

/// The heads in `ListaEntita`, in list order and frozen ones apart, of the entities that `mira` may hit in any part:
/// an island, a block's point, members and attributes included. One quick pass over all the boxes, so ask once for
/// each event.
std::vector<int> CercaCandidati(const Mira& mira);

} // namespace korvine
