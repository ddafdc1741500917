// Picture files: BMP, GIF, JPEG, JPEG 2000, PCX, PNG, TGA and TIFF.
#pragma once

#include "platform/Esito.h"

#include <QImage>

namespace korvine {

struct IntestazioneImmagine {
    QSize Dimensioni; ///< Not valid for a format that tells it only once decoded.
    int Pagine = 1;
};

/// What can be told without decoding. Pages count from 0.
IntestazioneImmagine LeggiIntestazioneImmagine(const QString& file, int pagina = 0);

/// The picture, opaque and at 32 bits. A file that is cut short fails; lack of memory throws `std::bad_alloc`.
Risultato<QImage> LeggiImmagine(const QString& file, int pagina = 0);

/// An uncompressed bitmap of 24 bits, from a picture of 32.
Esito ScriviBmp(const QString& file, const QImage& immagine);

} // namespace korvine
