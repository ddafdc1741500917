// The picture formats that Qt does not read. Each decoder gives a null image for data that it cannot take.
#pragma once

#include <QImage>

class QIODevice;

namespace korvine {

/// An image to be filled. Throws `std::bad_alloc` when it cannot be had.
QImage NuovaImmagine(QSize dimensioni);

/// Not valid when the data are no PCX.
QSize DimensioniPcx(QByteArrayView dati);
QImage DecodificaPcx(QByteArrayView dati);

/// Not valid when the file is no JPEG 2000. Read from where the device stands.
QSize DimensioniJp2(QIODevice& file);
QImage DecodificaJp2(const QByteArray& dati);

} // namespace korvine
