// Resamples a picture, through four known points, into one with north up.
#pragma once

#include "cad/raster/Immagini.h"
#include "platform/Esito.h"

#include <span>

namespace korvine {

struct ImmagineRettificata {
    QImage Bitmap;
    Punto2D Origine;
    double Scala = 1; ///< Metres for each pixel.
};

Risultato<ImmagineRettificata> CreaImmagineRettificata(const QImage& sorgente, std::span<const InfoImgPtCal> punti,
                                                       const OpzioniRettifica& opzioni);

/// The first of "name_1.Bmp", "name_2.Bmp"... that does not exist beside the file.
QString NomeFileImmagineLibero(const QString& file);

} // namespace korvine
