// One line of a file of points, split into its fields.
#pragma once

#include "farm/prescription/Scambio.h"
#include "geometry/Punto.h"

#include <QStringList>

#include <limits>

namespace korvine {

/// Throws `Errore` unless the line holds the separator.
void EsigiSeparatore(const QString& riga, const QString& separatore);
bool RigaVuota(const QString& riga);
/// Blanks and separators only, as a spreadsheet saves the empty rows below its table: a line that holds no point, and
/// is passed over, where a line with any value is read and may be refused.
bool RigaSenzaValori(const QString& riga, QChar separatore);

/// Fields count from 1. What must be a number and is none throws an `Errore` that names the line.
class RigaPunto {
public:
    /// For a format whose lines may hold any number of fields.
    static constexpr int CampiQualsiasi = std::numeric_limits<int>::max();

    /// `indice` is the place of the line in its file, from 0. A line with more fields than `campiAlPiu`, past the
    /// empty ones that a separator at its end leaves, throws: a decimal comma, or a comma in a text that no quotes
    /// hold, would move every value after it into the next field.
    RigaPunto(QStringList campi, int indice, int campiAlPiu);

    /// Trimmed; empty when there is no such field.
    QString Testo(int campo) const;
    double Numero(int campo) const { return NumeroDa(Testo(campo)); }
    double NumeroDa(const QString& testo) const;
    /// A height, as `LeggiQuota` reads it: a blank field is the unknown height, and a text that is no number throws,
    /// naming the line; every reader of point files, whatever its format, reads its heights here.
    double Quota(int campo) const;
    /// East and north of a position in degrees. What `griglia` does not know yet, its zone or its hemisphere, becomes
    /// that of the point; a point on the other side of the equator throws.
    Punto2D InUTM(double latitudine, double longitudine, GrigliaUTM& griglia) const;

private:
    QStringList m_campi;
    int m_indice;
};

} // namespace korvine
