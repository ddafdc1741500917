// The text files of surveyed points, parsed. These routines touch no job, skip blank lines, and throw `Errore`.
#pragma once

#include "farm/points/import/Importazione.h"
#include "farm/prescription/Scambio.h"

#include <QStringList>

namespace korvine {

struct PuntoLetto {
    PuntoImportato Punto;
    std::optional<double> SecondaQuota = {};
    /// The kind of line that the surveyor tagged the point as lying on.
    std::optional<TipoSegmento> Tratto = {};
};

/// Latitudes and longitudes, here and in ASCII and VGP files, are projected into `griglia`: what it does not know yet
/// is taken from the first point. A point on the other side of the equator throws `Errore`. In every format a blank
/// height, and one that a format reads leniently and is no number, is the unknown height.
std::vector<PuntoLetto> AnalizzaKRD(const QStringList& righe, GrigliaUTM& griglia);
std::vector<PuntoLetto> AnalizzaKRS(const QStringList& righe, GrigliaUTM& griglia);
std::vector<PuntoLetto> AnalizzaTXT(const QStringList& righe);
std::vector<PuntoLetto> AnalizzaDVW(const QStringList& righe);
/// `colonne` is as in `FormatoImportazione`.
std::vector<PuntoLetto> AnalizzaASCII(const QStringList& righe, const QString& colonne, GrigliaUTM& griglia);

/// The info items of a file read in Windows-1252 may part at the two characters that a "§" in UTF-8 makes there.
/// `relativi`, where given, tells whether the points count from the survey's base, and so lie in no grid.
std::vector<PuntoLetto> AnalizzaVGP(const QStringList& righe, bool geografiche, const OpzioniVxGps& opzioni,
                                    GrigliaUTM& griglia, bool* relativi = nullptr);

/// From 1, a fixed solution within 5 cm, to 5, a position without carrier phase; 0 for an unknown type.
int ClasseQualitaGps(int tipoPosizione, double rnav);

} // namespace korvine
