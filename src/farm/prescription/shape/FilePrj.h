// The .prj beside a shapefile: the coordinate system of its shapes, in the ESRI form of WKT that GIS programs read.
#pragma once

#include "geometry/Datum.h"

#include <QByteArray>

namespace korvine {

/// WGS 84 / UTM in the zone and hemisphere of `fuso`, which must lie between 1 and 60, on one line without an end, as
/// GDAL writes it.
QByteArray PrjUTM(const FusoUTM& fuso);

} // namespace korvine
