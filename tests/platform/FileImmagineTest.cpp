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

/// Of 24 bits, with the header of 12 bytes that the first OS/2 programs wrote.
QByteArray BmpOs2(const QImage& figura)
{
    const int perRiga = (figura.width() * 3 + 3) / 4 * 4;
    QByteArray dati(26, 0);
    dati[0] = 'B';
    dati[1] = 'M';
    qToLittleEndian<quint32>(26 + perRiga * figura.height(), dati.data() + 2);
    qToLittleEndian<quint32>(26, dati.data() + 10);
    qToLittleEndian<quint32>(12, dati.data() + 14);
    qToLittleEndian<quint16>(figura.width(), dati.data() + 18);
    qToLittleEndian<quint16>(figura.height(), dati.data() + 20);
    qToLittleEndian<quint16>(1, dati.data() + 22);
    qToLittleEndian<quint16>(24, dati.data() + 24);
    for (int y = figura.height() - 1; y >= 0; --y) {
        QByteArray riga;
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb pixel = figura.pixel(x, y);
            riga += char(qBlue(pixel));
            riga += char(qGreen(pixel));
            riga += char(qRed(pixel));
        }
        dati += riga.leftJustified(perRiga, '\0');
    }
    return dati;
}

TEST(FileImmagine, APictureCutShortIsRefusedOrReadWhole)
{
    const QTemporaryDir cartella;
    const QImage originale = Campione();
    for (const char* formato : {"bmp", "png", "jpg", "tif", "tga", "os2"}) {
        const std::string_view nome = formato;
        const QByteArray dati = nome == "tga"   ? Tga(originale)
                                : nome == "os2" ? BmpOs2(originale)
                                                : Codifica(originale, formato);
        const QString file = cartella.filePath(QString("a.") + (nome == "os2" ? "bmp" : formato));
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

TEST(FileImmagine, APictureOf256ColoursIsRefusedWithItsPaletteCutShort)
{
    // 8 bits in one plane, each row a run of one colour, then the mark and a palette of reds.
    constexpr int Lato = 16;
    QByteArray dati(128, 0);
    dati[0] = 10;
    dati[1] = 5;
    dati[2] = 1;
    dati[3] = 8;
    qToLittleEndian<quint16>(Lato - 1, dati.data() + 8);
    qToLittleEndian<quint16>(Lato - 1, dati.data() + 10);
    dati[65] = 1;
    qToLittleEndian<quint16>(Lato, dati.data() + 66);
    for (int y = 0; y < Lato; ++y) {
        dati += char(0xC0 | Lato);
        dati += char(y);
    }
    const qsizetype righe = dati.size();
    dati += char(12);
    for (int i = 0; i < 256; ++i)
        dati += char(i) + QByteArray(2, 0);

    const QTemporaryDir cartella;
    const QString file = cartella.filePath("a.pcx");
    ASSERT_TRUE(ScriviFile(file, dati));
    const Risultato<QImage> intera = LeggiImmagine(file);
    ASSERT_TRUE(intera);
    EXPECT_EQ(intera->pixel(3, 9), qRgb(9, 0, 0));
    for (qsizetype lunghezza = righe + 1; lunghezza < dati.size(); ++lunghezza) {
        ASSERT_TRUE(ScriviFile(file, dati.left(lunghezza)));
        EXPECT_FALSE(LeggiImmagine(file)) << "cut to " << lunghezza << " of " << dati.size();
    }
}

} // namespace
} // namespace korvine
