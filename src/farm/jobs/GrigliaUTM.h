// Positions in degrees into the grid of a job: the one way in for files and other programs.
#pragma once

#include "geometry/Angoli.h"
#include "geometry/Datum.h"

#include <optional>

namespace korvine {

inline constexpr double GradiPerRadiante = 180 / PiGreco;

/// How far beyond 180 degrees of longitude or 90 of latitude a point may lie and still be taken as lying there: the
/// rounding of other programs (world data store vertices at 180.00000000000014), half a millimetre on the ground.
inline constexpr double TolleranzaGradi = 5e-9;

/// A point in degrees has its longitude in X and its latitude in Y; it may pass the world's edges by `TolleranzaGradi`.
bool GradiValidi(Punto2D gradi);
/// A valid point brought onto the world's edges where it passes them by `TolleranzaGradi`.
Punto2D GradiNelMondo(Punto2D gradi);

/// The grid of one import. What is not known yet is taken from the first point, and holds for all the others.
struct GrigliaUTM {
    int Zona = -1;
    std::optional<bool> Sud = {};

    /// Once a point has fixed it; until then, north.
    FusoUTM Fuso() const { return {Zona, Sud.value_or(false)}; }
};

/// Whether a point in degrees lies where the UTM grid reaches, from 80 degrees south to 84 north.
bool NellaGrigliaUTM(Punto2D gradi);

/// Whether a point in degrees, within the UTM grid, lies no farther from the zone's axis than the far border of a
/// zone beside it: what `ConvertiGradiInUTM` takes, and what a receiver's fix may be recorded in.
bool NellaPortataDelFuso(Punto2D gradi, int zona);

/// The one way in for positions in degrees, from files and from other programs. Throws `Errore` for a latitude or
/// longitude beyond the world, a point beyond 84 degrees north or 80 south, or one past the far border of a zone
/// beside the grid's, nine degrees from its axis either way: there the projection is no longer a map, and a file from
/// another part of the world would scatter the job over thousands of kilometres. Points on either side of the equator
/// keep the grid's hemisphere.
Punto2D ConvertiGradiInUTM(Punto2D gradi, GrigliaUTM& griglia);
Punto2D ConvertiUTMInGradi(Punto2D punto, const FusoUTM& fuso);

} // namespace korvine
