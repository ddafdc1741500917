// The polygons of a shapefile on the job's grid, and how they enter the job.
#pragma once

#include "farm/prescription/Scambio.h"
#include "farm/prescription/shape/GeoShape.h"
#include "geometry/Poligono.h"

namespace korvine {

/// The last prescription map that was imported. It outlives the job and the drawing, and is stored nowhere.
inline std::vector<CPolig> ListaPoligoniPrescrizione;
/// The job that it was imported into, with its jobs folder: a sheet of another job asks before it draws the map.
struct LavoroDellaMappa {
    QString Lavoro;
    QString CartellaLavori;

    bool operator==(const LavoroDellaMappa&) const = default;
};
inline std::optional<LavoroDellaMappa> LavoroMappaPrescrizione;

struct PoligoniShape {
    /// One for each outer ring, its holes as islands, named "7_2" after shape and part and described as
    /// "  ID=1  RATE=2.500".
    std::vector<CPolig> Poligoni;
    /// The grid that a geographic file was converted into; none for a projected one.
    std::optional<FusoUTM> Fuso;
    /// Parts left out: in a geographic file, with a point that is no place on the globe.
    int Scartate = 0;
};

/// A file is geographic as `inGradi` says, as its .prj told; without it, when its first point could be in degrees. It
/// goes into `griglia`, whose zone and hemisphere its first point gives where they are not fixed; a point far from
/// there throws `Errore` (`ConvertiGradiInUTM`).
PoligoniShape EstraiPoligoni(const TGeoShapeList& lista, GrigliaUTM griglia, std::optional<bool> inGradi = {});

/// What the file holds instead of polygons, for a message that names it; nothing when it holds polygons.
std::optional<QString> SenzaPoligoni(const TGeoShapeList& lista, const QString& file);

/// Each side becomes a constraint. Both calls also record the job's grid and origin; a projected file leaves the
/// grid that the job has.
Esito SalvaComeDiscontinuita(const PoligoniShape& caricati);
/// Each vertex of the outer ring becomes a point, and each side a contour segment: an outline has no holes.
Esito SalvaComeContorno(const CPolig& poligono, const std::optional<FusoUTM>& fuso);

/// The current job's outline as one clockwise polygon with its record, and the `.prj` of the grid that the export
/// names (see `FusoDaEsportare`); none for a job in local coordinates.
Risultato<TGeoShapeList> ShapeDelContorno(const std::optional<FusoUTM>& griglia);

} // namespace korvine
