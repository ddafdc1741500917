// The text files of surveyed points, parsed. These routines touch no job, skip blank lines, and throw `Errore`.
#pragma once

#include "farm/points/import/Importazione.h"

#include <QStringList>

namespace korvine {

struct PuntoLetto {
    PuntoImportato Punto;
    std::optional<double> SecondaQuota = {};
    /// The kind of line that the surveyor tagged the point as lying on.
    std::optional<TipoSegmento> Tratto = {};
};

/// Latitudes and longitudes, here and in ASCII files, are projected into the UTM zone of the first point.
std::vector<PuntoLetto> AnalizzaKRD(const QStringList& righe);
std::vector<PuntoLetto> AnalizzaKRS(const QStringList& righe);
std::vector<PuntoLetto> AnalizzaTXT(const QStringList& righe);
std::vector<PuntoLetto> AnalizzaDVW(const QStringList& righe);
/// `colonne` is as in `FormatoImportazione`. A point without a height has the unknown one.
std::vector<PuntoLetto> AnalizzaASCII(const QStringList& righe, const QString& colonne);

/// The lines are the file's bytes read as Windows-1252, in which its "§" is two characters.
std::vector<PuntoLetto> AnalizzaVGP(const QStringList& righe, bool geografiche, const OpzioniVxGps& opzioni);

/// From 1, a fixed solution within 5 cm, to 5, a position without carrier phase; 0 for an unknown type.
int ClasseQualitaGps(int tipoPosizione, double rnav);

} // namespace korvine
