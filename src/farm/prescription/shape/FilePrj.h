// The .prj beside a shapefile: the coordinate system of its shapes, in the form of WKT that GIS programs read.
#pragma once

#include "geometry/Datum.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvine {

/// WGS 84 / UTM in the zone and hemisphere of `fuso`, which must lie between 1 and 60, on one line without an end, as
/// GDAL writes it.
QByteArray PrjUTM(const FusoUTM& fuso);

/// What a .prj says of its shapes' coordinates, as far as an import needs to know it.
struct SistemaPrj {
    enum class Genere {
        Gradi, ///< Longitude and latitude in degrees from Greenwich, on WGS 84 or ETRS89.
        UTM,   ///< Metres of a zone of UTM on either of those.
        Altro, ///< Any other system, or a text that names none that can be told.
    };
    Genere Tipo = Genere::Altro;
    /// As the file names it, "WGS_1984_Web_Mercator_Auxiliary_Sphere"; empty for a text that is no WKT.
    QString Nome;
    FusoUTM Fuso; ///< Of UTM.
};

/// Reads the WKT of a .prj, in its ESRI, OGC or 2019 form; nothing for a text of blanks alone.
std::optional<SistemaPrj> LeggiPrj(QByteArrayView testo);

} // namespace korvine
