// What makes a drawing a printable sheet: the job's totals, a frame, a title block and a coordinate grid.
#pragma once

#include "geometry/Rettangolo.h"

namespace korvine {

inline constexpr const char* SezioneFoglio = "FOGLIO";

/// A cartography sheet shows the totals only for a job of the guidance system.
enum class ModoFoglio { Planimetria = 0, Cartografia = 1 };

/// Adds, beneath all else and with the mark of the plan, what the settings ask for around `estensioni`; then shows the
/// whole drawing. `scala` is the denominator of the sheet.
void DisegnaSquadraturaFoglio(ModoFoglio modo, int scala, Rettangolo estensioni);

} // namespace korvine
