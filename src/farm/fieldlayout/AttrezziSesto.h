// The planting tools of the menu SESTO D'IMPIANTO: limits, guide lines and planting points.
#pragma once

namespace korvine {

void RegistraAttrezziSesto();

} // namespace korvine
