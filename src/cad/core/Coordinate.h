// Points as the user types and reads them: in the UCS, and in the chosen order of east and north.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <array>
#include <optional>

namespace korvine {

/// Beyond any real drawing, and small enough for products of such numbers to stay finite. A drawing file holds
/// nothing larger, so the user can type nothing larger either.
inline constexpr double MassimoDisegno = 1e60;

/// A number typed for a drawing: nothing for a text that is none, or for one beyond `MassimoDisegno`.
std::optional<double> LeggiMisura(QStringView testo);

/// Two or three numbers joined by commas, as east, north and height; a missing height is `QuotaDefault`. A fourth
/// number, or a height beyond 100 km other than `QuotaMancante`, is the slip of a decimal comma and gives nothing.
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

/// The coordinate format of the status bar: three texts around two numbers, each number written "%.Nf". In the
/// texts "%%" is a percent sign, and so is any other "%" that does not start one of the two numbers.
struct ModelloCoordinate {
    std::array<QString, 3> Testi;        ///< Before, between and after the two numbers, as the user typed them.
    std::array<int, 2> Decimali{-1, -1}; ///< Of each number; -1 where the format has none.

    static ModelloCoordinate Da(QStringView formato);
    /// The format that stores these texts, with every "%" in them doubled.
    static QString Formato(const std::array<QString, 3>& testi, int decimali);
    QString Applica(double primo, double secondo) const;
};

/// A prompt for a point: the translated request followed by "(e,n,q)" or "(n,e,q)".
QString RichiestaPunto(const QString& richiesta);

} // namespace korvine
