// The pictures that lie under the drawing.
#pragma once

#include "geometry/Angoli.h"
#include "geometry/Rettangolo.h"

#include <QImage>

#include <array>
#include <optional>
#include <vector>

namespace korvine {

/// A point of a calibration.
struct InfoImgPtCal {
    QString Nome;
    Punto2D Immagine; ///< Pixels from the lower left corner.
    Punto2D Reale;
    double Peso = 0; ///< In the calibration by parameters, 1 once the point is picked on the picture.
};

/// The choices of the four-point rectification.
struct OpzioniRettifica {
    int Tipo = 0; ///< 0 projective, 1 bilinear.
    bool Ritaglia = false;
    QString ScalaUtente = "1.00";
    bool Antialias = true;
};

/// `Rotation` holds radians times this.
inline constexpr double FattoreRotazione = 10000;

struct InfoImmagini {
    QString File;
    QImage Bitmap; ///< Opaque, 32 bits.
    int Pagina = 0;
    int Pagine = 1;

    Punto2D Origine;                                  ///< The outer corner of the bottom-left pixel.
    Punto2D Scala = {1, 1};                           ///< Metres for each pixel, along the width and the height.
    double Rotation = AngoloRetto * FattoreRotazione; ///< The direction of the upward side.

    int InsType = 0;         ///< The blend mode.
    int Border = 0;          ///< How many dotted frames.
    int BackGroundColor = 1; ///< A code from 1 to 12; 0 for no fill.
    int Transparence = 0;    ///< From 0, opaque, to 255.
    bool InVisible = false;

    std::vector<InfoImgPtCal> NPunti;
    std::array<InfoImgPtCal, 3> Parametri = {{{"P1"}, {"P2"}, {"P3"}}};
    std::array<InfoImgPtCal, 4> QuattroPunti = {{{"1"}, {"2"}, {"3"}, {"4"}}};
    OpzioniRettifica Rettifica;

    Punto2D VersoAlto() const { return Versore(Rotation / FattoreRotazione); }
    Punto2D VersoDestra() const { return -Perpendicolare(VersoAlto()); }
    /// The world point of a position in pixels from the lower left corner.
    Punto2D NelMondo(Punto2D pixel) const
    {
        return Origine + VersoDestra() * (pixel.X * Scala.X) + VersoAlto() * (pixel.Y * Scala.Y);
    }
};

/// In drawing order. Whoever changes it calls `RigeneraDisegno`.
inline std::vector<InfoImmagini> ImmaginiDisegno;

/// Gives an image another picture, or leaves it as it is. Asks before a very large one and reports failures.
bool CambiaFigura(InfoImmagini& immagine, const QString& file, int pagina = 0);

/// Appends a picture, upright at the origin with one metre for each pixel, and gives its index.
std::optional<int> CaricaImmagine(const QString& file);
void SvuotaListaImmagini();

/// Clockwise from the origin, each side pushed outwards by `margine`.
std::array<Punto2D, 4> CalcolaAngoliImmagine(const InfoImmagini& immagine, double margine = 0);
Rettangolo IngombroImmagini(bool ancheNascoste);

QString NomeBmp24Bit(const QString& file);
/// Writes the picture to `NomeBmp24Bit`, or says why it could not.
bool ConvertiBmp24Bit(const QString& file);

} // namespace korvine
