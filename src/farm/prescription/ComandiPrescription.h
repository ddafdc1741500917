// The menu items of shapefiles, prescription maps, KML, the handheld collector and the map viewer.
#pragma once

#include <functional>

namespace korvine {

/// `editaPunti` opens the editor of the job's points, which shows the result of an import of points.
void RegistraComandiPrescription(const std::function<void()>& editaPunti);

} // namespace korvine
