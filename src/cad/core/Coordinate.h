// Points as the user types and reads them: in the UCS, and in the chosen order of east and north.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <optional>

namespace korvine {

/// Beyond any real drawing, and small enough for products of such numbers to stay finite. A drawing file holds
/// nothing larger, so the user can type nothing larger either.
inline constexpr double MassimoDisegno = 1e60;

/// A number typed for a drawing: nothing for a text that is none, or for one beyond `MassimoDisegno`.
std::optional<double> LeggiMisura(QStringView testo);

/// Two or three numbers joined by commas, as east, north and height; a missing height is `QuotaDefault`.
std::optional<Punto3D> LeggiCoordinate(const QString& testo);

/// The world point that a typed line names. When it names none, says "Punto non valido - Reinserirlo".
std::optional<Punto3D> PuntoDigitato(const QString& riga);

/// A clicked point, at the default height.
Punto3D PuntoCliccato(Punto2D punto);

/// A length or a coordinate with the chosen decimals.
QString TestoCoordinata(double valore);

/// A world point as "(x,y,z)" in the UCS.
QString TestoPunto(const Punto3D& punto);
/// Writes that text on the message list.
void ScriviCoordinate(const Punto3D& punto);

/// A prompt for a point: the translated request followed by "(e,n,q)" or "(n,e,q)".
QString RichiestaPunto(const QString& richiesta);

} // namespace korvine
