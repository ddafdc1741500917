// Picture files: BMP, GIF, JPEG, JPEG 2000, PCX, PNG, TGA and TIFF.
#pragma once

#include "platform/Esito.h"

#include <QImage>

#include <optional>

namespace korvine {

struct IntestazioneImmagine {
    QSize Dimensioni; ///< Not valid for a format that tells it only once decoded.
    int Pagine = 1;
};

/// What can be told without decoding. Pages count from 0.
IntestazioneImmagine LeggiIntestazioneImmagine(const QString& file, int pagina = 0);

/// The bound on the decoded size of a picture that comes from a server: a camera's picture is far smaller.
inline constexpr qint64 MassimoByteImmagineServer = 256LL * 1024 * 1024;

/// Why the picture needs more than `massimoByte` at 32 bits, from its header; none when it does not, or its size
/// cannot be told.
std::optional<QString> ImmagineOltreIlLimite(const QString& file, qint64 massimoByte, int pagina = 0);

/// The picture, opaque and at 32 bits. A file that is cut short fails; lack of memory throws `std::bad_alloc`.
/// The decoder may take what the picture's size needs; with `massimoByte` a picture that needs more, at 32 bits,
/// is refused before anything is decoded, and so is one whose size cannot be told beforehand.
Risultato<QImage> LeggiImmagine(const QString& file, int pagina = 0, std::optional<qint64> massimoByte = {});

/// As `LeggiImmagine`, with what is transparent laid on white, as on paper: for the pictures of printed pages.
Risultato<QImage> LeggiImmagineSuCarta(const QString& file);

/// An uncompressed bitmap of 24 bits, from a picture of 32.
Esito ScriviBmp(const QString& file, const QImage& immagine);

} // namespace korvine
