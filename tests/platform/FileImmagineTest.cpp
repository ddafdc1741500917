#include "platform/FileImmagine.h"

#include "platform/File.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <string_view>

namespace korvine {
namespace {

/// A picture with detail in every row, so that a decoder that makes up a row is seen.
QImage Campione()
{
    QImage figura(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            figura.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
    return figura;
}

QByteArray Codifica(const QImage& figura, const char* formato)
{
    QByteArray dati;
    QBuffer uscita(&dati);
    uscita.open(QIODevice::WriteOnly);
    EXPECT_TRUE(figura.save(&uscita, formato)) << formato;
    return dati;
}

/// Uncompressed, with the footer by which the format is told.
QByteArray Tga(const QImage& figura)
{
    QByteArray dati(18, 0);
    dati[2] = 2;
    qToLittleEndian<quint16>(figura.width(), dati.data() + 12);
    qToLittleEndian<quint16>(figura.height(), dati.data() + 14);
    dati[16] = 32;
    dati[17] = 0x28;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb pixel = figura.pixel(x, y);
            dati += char(qBlue(pixel));
            dati += char(qGreen(pixel));
            dati += char(qRed(pixel));
            dati += char(255);
        }
    return dati + QByteArray(8, 0) + QByteArray("TRUEVISION-XFILE.", 18);
}

TEST(FileImmagine, APictureCutShortIsRefusedOrReadWhole)
{
    const QTemporaryDir cartella;
    const QImage originale = Campione();
    for (const char* formato : {"bmp", "png", "jpg", "tif", "tga"}) {
        const QByteArray dati = formato == std::string_view("tga") ? Tga(originale) : Codifica(originale, formato);
        const QString file = cartella.filePath(QString("a.") + formato);
        ASSERT_TRUE(ScriviFile(file, dati));
        const Risultato<QImage> intera = LeggiImmagine(file);
        ASSERT_TRUE(intera) << formato;
        // Every length near the header and the end, and a sample between.
        for (qsizetype lunghezza = 1; lunghezza < dati.size();
             lunghezza += lunghezza < 200 || lunghezza > dati.size() - 200 ? 1 : 37) {
            ASSERT_TRUE(ScriviFile(file, dati.left(lunghezza)));
            const Risultato<QImage> letta = LeggiImmagine(file);
            if (letta)
                ASSERT_EQ(*letta, *intera) << formato << " cut to " << lunghezza << " of " << dati.size();
        }
    }
}

} // namespace
} // namespace korvine
