// One line of a file of points, split into its fields.
#pragma once

#include "geometry/Punto.h"

#include <QStringList>

namespace korvine {

/// Throws `Errore` unless the line holds the separator.
void EsigiSeparatore(const QString& riga, const QString& separatore);
bool RigaVuota(const QString& riga);

/// Fields count from 1. What must be a number and is none throws an `Errore` that names the line.
class RigaPunto {
public:
    /// `indice` is the place of the line in its file, from 0.
    RigaPunto(QStringList campi, int indice) : m_campi(std::move(campi)), m_indice(indice) {}

    /// Trimmed; empty when there is no such field.
    QString Testo(int campo) const;
    double Numero(int campo) const { return NumeroDa(Testo(campo)); }
    double NumeroOZero(int campo) const;
    double NumeroDa(const QString& testo) const;
    /// East and north of a position in degrees. A `zona` below 0 becomes that of the point.
    Punto2D InUTM(double latitudine, double longitudine, int& zona) const;

private:
    QStringList m_campi;
    int m_indice;
};

} // namespace korvine
