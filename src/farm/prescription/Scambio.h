// What the exchanges with other programs share: degrees and the job's zone, files to write, points to take in.
#pragma once

#include "cad/core/Interfacce.h"
#include "farm/jobs/RecordLavoro.h"
#include "geometry/Angoli.h"
#include "geometry/Datum.h"
#include "platform/Esito.h"

#include <functional>

namespace korvine {

inline constexpr double GradiPerRadiante = 180 / PiGreco;

/// A point in degrees has its longitude in X and its latitude in Y.
bool GradiValidi(Punto2D gradi);

/// The grid of one import. What is not known yet is taken from the first point, and holds for all the others.
struct GrigliaUTM {
    int Zona = -1;
    std::optional<bool> Sud = {};

    /// Once a point has fixed it; until then, north.
    FusoUTM Fuso() const { return {Zona, Sud.value_or(false)}; }
};

/// Throws `Errore` for a point more than one zone away from the grid's, or on the other side of the equator: there
/// the projection is no longer a map, and a file from another part of the world would scatter the job over thousands
/// of kilometres. A point on the equator fits either hemisphere.
Punto2D ConvertiGradiInUTM(Punto2D gradi, GrigliaUTM& griglia);
Punto2D ConvertiUTMInGradi(Punto2D punto, const FusoUTM& fuso);

/// The grid that new points must join: the job's when it has points, otherwise one still to be fixed.
GrigliaUTM GrigliaDeiPuntiDelLavoro();
/// The zone that the user types, "34S" in the south, asked again until it lies between 1 and 60; nothing when they
/// cancel.
std::optional<FusoUTM> ChiediFuso(const QString& predefinito, bool senzaSegno = false);

/// The save dialog, which here also asks before it creates a file.
std::optional<QString> ScegliFileDaScrivere(RichiestaFile richiesta);
/// A file of the current folder.
std::optional<QString> ScegliFileDaImportare(const QString& filtro);

/// Whether the job has points; if not, the user is told.
bool VerificaDatiDaEsportare();
/// Whether imported points are to replace the job's own, which the user is asked only if there are some. Nothing, after
/// a message, when the job cannot be opened.
std::optional<bool> ChiediSeSostituirePunti();
/// Stores new points, numbered after the highest numeric name; those that they replace take their outline along.
Esito ImportaPunti(const std::vector<Punto3D>& posizioni, bool sostituisci);

} // namespace korvine
