/*
 * Builds pictures in several formats, cuts the files short at many lengths and checks that the
 * reader never passes off a damaged picture as a good one. Some formats come from Qt's own writer
 * through a memory buffer; the others are put together byte by byte, so that the test controls
 * headers, palettes and markers. Each test writes the cut bytes over one file in a temporary
 * folder and reads it again, with the result for the uncut file as the measure. One further test
 * has an outside tool write a JPEG 2000.
 */
#include "platform/FileImmagine.h"

#include "platform/File.h"
#include "support/Ambiente.h"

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
    // Red reaches 252 and green 234, so neither wraps; green alone already makes each row differ
    // from the others.
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            figura.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
    return figura;
}

// EXPECT is used since ASSERT returns without a value and cannot stand in a function that returns
// one.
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
    // Rows go from the top down, which the flag 0x28 in the header declares; pixels are stored
    // blue first.
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb pixel = figura.pixel(x, y);
            dati += char(qBlue(pixel));
            dati += char(qGreen(pixel));
            dati += char(qRed(pixel));
            dati += char(255);
        }
    // The text has 17 letters; the length of 18 takes in the literal's closing zero, which belongs
    // to the signature. With the 8 zero bytes before it the footer has 26 bytes.
    return dati + QByteArray(8, 0) + QByteArray("TRUEVISION-XFILE.", 18);
}

/// Of 24 bits, with the header of 12 bytes that the first OS/2 programs wrote.
QByteArray BmpOs2(const QImage& figura)
{
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16. The sample's
    // 64 pixels need 192, already a multiple.
    const int perRiga = (figura.width() * 3 + 3) / 4 * 4;
    QByteArray dati(26, 0);
    dati[0] = 'B';
    dati[1] = 'M';
    qToLittleEndian<quint32>(26 + perRiga * figura.height(), dati.data() + 2);
    // Pixels start right after the file header of 14 bytes and the 12 of the short one, as this
    // layout has no palette at 24 bits.
    qToLittleEndian<quint32>(26, dati.data() + 10);
    qToLittleEndian<quint32>(12, dati.data() + 14);
    qToLittleEndian<quint16>(figura.width(), dati.data() + 18);
    qToLittleEndian<quint16>(figura.height(), dati.data() + 20);
    qToLittleEndian<quint16>(1, dati.data() + 22);
    qToLittleEndian<quint16>(24, dati.data() + 24);
    // The bottom row comes first, as usual in a BMP.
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
        // The OS/2 variant must carry the ending "bmp", since "os2" is only this test's name for
        // it.
        const QString file = cartella.filePath(QString("a.") + (nome == "os2" ? "bmp" : formato));
        ASSERT_TRUE(ScriviFile(file, dati));
        const Risultato<QImage> intera = LeggiImmagine(file);
        // The whole file has to be readable first, or refusing all the cuts would prove nothing.
        ASSERT_TRUE(intera) << formato;
        // Every length near the header and the end, and a sample between.
        for (qsizetype lunghezza = 1; lunghezza < dati.size();
             lunghezza += lunghezza < 200 || lunghezza > dati.size() - 200 ? 1 : 37) {
            ASSERT_TRUE(ScriviFile(file, dati.left(lunghezza)));
            const Risultato<QImage> letta = LeggiImmagine(file);
            // A cut may be accepted when only bytes that the picture does not need are gone. The
            // measure is the whole file as read, not the original, because JPEG changes the
            // pixels.
            if (letta)
                ASSERT_EQ(*letta, *intera) << formato << " cut to " << lunghezza << " of " << dati.size();
        }
    }
}

TEST(FileImmagine, AJpeg2000FromAnotherMakerIsReadThroughTheFileThatTheProgramOpened)
{
    const QTemporaryDir cartella;
    const QImage originale = Campione();
    const QString png = cartella.filePath("a.png");
    ASSERT_TRUE(ScriviFile(png, Codifica(originale, "png")));
    // Needs Python and gdal_translate with its OpenJPEG driver. The reversible mode at full
    // quality loses nothing, which is why the result can be compared with the original pixel by
    // pixel.
    EseguiPython("import subprocess, sys\n"
                 "subprocess.run(['gdal_translate', '-q', '-of', 'JP2OpenJPEG', '-co', 'REVERSIBLE=YES', '-co',"
                 " 'QUALITY=100', sys.argv[1], sys.argv[2]], check=True)",
                 {png, cartella.filePath("b.jp2")});
    // The file is named "b.jp2": asking for "B.JP2" checks that the name is found whatever its
    // case.
    EXPECT_EQ(LeggiIntestazioneImmagine(cartella.filePath("B.JP2")).Dimensioni, originale.size());
    const Risultato<QImage> letta = LeggiImmagine(cartella.filePath("b.jp2"));
    ASSERT_TRUE(letta) << letta.Motivo().toStdString();
    EXPECT_EQ(*letta, originale);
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
    // The header holds the last column and row, not the size: 15 for 16 pixels.
    qToLittleEndian<quint16>(Lato - 1, dati.data() + 8);
    qToLittleEndian<quint16>(Lato - 1, dati.data() + 10);
    dati[65] = 1;
    qToLittleEndian<quint16>(Lato, dati.data() + 66);
    for (int y = 0; y < Lato; ++y) {
        // The two high bits mark a run and the low six hold its length, so 0xD0 followed by y
        // paints a whole row of 16. A side above 63 would not fit in one run.
        dati += char(0xC0 | Lato);
        dati += char(y);
    }
    // 128 bytes of header and 16 rows of 2 bytes make 160; the mark and the 768 bytes of palette
    // follow.
    const qsizetype righe = dati.size();
    dati += char(12);
    for (int i = 0; i < 256; ++i)
        dati += char(i) + QByteArray(2, 0);

    const QTemporaryDir cartella;
    const QString file = cartella.filePath("a.pcx");
    ASSERT_TRUE(ScriviFile(file, dati));
    const Risultato<QImage> intera = LeggiImmagine(file);
    ASSERT_TRUE(intera);
    // Row 9 has index 9, whose palette entry is red 9: this proves that the palette was read from
    // the end of the file.
    EXPECT_EQ(intera->pixel(3, 9), qRgb(9, 0, 0));
    // Starts just after the mark, so each cut keeps all the rows and the mark but lacks 1 to 768
    // bytes of the palette.
    for (qsizetype lunghezza = righe + 1; lunghezza < dati.size(); ++lunghezza) {
        ASSERT_TRUE(ScriviFile(file, dati.left(lunghezza)));
        EXPECT_FALSE(LeggiImmagine(file)) << "cut to " << lunghezza << " of " << dati.size();
    }
}

/// Of 256 colours, noise between blacks and the colour of the trailer's letter, so that the letter often follows a
/// zero in the data; its codes are written as they come, with a clear code before the table would widen them.
QByteArray GifDiRumore(QSize lati, QImage& figura)
{
    QByteArray dati("GIF89a");
    dati += QByteArray(7, 0);
    qToLittleEndian<quint16>(lati.width(), dati.data() + 6);
    qToLittleEndian<quint16>(lati.height(), dati.data() + 8);
    dati[10] = char(0xF7);
    QList<QRgb> colori;
    for (int i = 0; i < 256; ++i) {
        colori << qRgb(i, 255 - i, i * 7 % 256);
        dati += char(qRed(colori.back())) + QByteArray(1, char(qGreen(colori.back()))) + char(qBlue(colori.back()));
    }
    dati += ",";
    dati += QByteArray(9, 0);
    // Width and height are counted back from the end, where the 9 bytes of the image descriptor
    // have just been added; its last byte holds flags.
    qToLittleEndian<quint16>(lati.width(), dati.data() + dati.size() - 5);
    qToLittleEndian<quint16>(lati.height(), dati.data() + dati.size() - 3);
    dati += char(8);

    constexpr int Pulisci = 256;
    QByteArray codici;
    quint32 accumulo = 0;
    int bit = 0;
    // Packs 9-bit codes from the lowest bit up and keeps the remainder for the next call. The
    // first code, 256, gives the byte 0 and leaves one bit set; the index 59 then joins it as 59 *
    // 2 + 1 = 119. At most 7 bits wait, so 16 are the most ever held.
    const auto scrivi = [&](int codice) {
        accumulo |= quint32(codice) << bit;
        for (bit += 9; bit >= 8; bit -= 8, accumulo >>= 8)
            codici += char(accumulo & 0xFF);
    };
    figura = QImage(lati, QImage::Format_RGB32);
    quint32 seme = 12345;
    for (int n = 0; n < lati.width() * lati.height(); ++n) {
        // After a clear code the decoder adds one entry for each code but the first: 250 codes
        // fill 258 to 506. Past 511 it would expect codes of 10 bits and misread all that follows.
        if (n % 250 == 0)
            scrivi(Pulisci);
        // Unsigned arithmetic wraps by definition, so the noise is the same on each machine and
        // run.
        seme = seme * 1103515245 + 12345;
        const int indice = n % 7 == 0 ? ';' : n % 2 ? 0 : int(seme >> 24);
        figura.setPixel(n % lati.width(), n / lati.width(), colori[indice]);
        scrivi(indice);
    }
    scrivi(Pulisci + 1);
    // The last bits seldom fill a byte; without this the end code could be lost.
    if (bit > 0)
        codici += char(accumulo & 0xFF);
    // A block's length is stored in one byte, so a block holds at most 255.
    for (qsizetype i = 0; i < codici.size(); i += 255) {
        const QByteArray blocco = codici.mid(i, 255);
        dati += char(blocco.size()) + blocco;
    }
    // An empty block closes the data, and the letter after it is the trailer.
    return dati + QByteArray(1, 0) + ";";
}

TEST(FileImmagine, AGifCutShortIsRefusedWhereItsDataHoldTheTrailersLetter)
{
    QImage figura;
    const QByteArray dati = GifDiRumore({200, 150}, figura);
    const QTemporaryDir cartella;
    const QString file = cartella.filePath("rumore.gif");
    ASSERT_TRUE(ScriviFile(file, dati));
    const Risultato<QImage> intera = LeggiImmagine(file);
    ASSERT_TRUE(intera);
    // GIF loses nothing at 256 colours, so this also proves that the hand-made encoder is right.
    ASSERT_EQ(*intera, figura);
    int presi = 0;
    // Header, palette and image descriptor take 792 bytes, so these cuts fall in the coded data or
    // its closing bytes. The step of 7 keeps the number of reads down.
    for (qsizetype lunghezza = 800; lunghezza < dati.size(); lunghezza += 7) {
        ASSERT_TRUE(ScriviFile(file, dati.left(lunghezza)));
        presi += bool(LeggiImmagine(file));
    }
    EXPECT_EQ(presi, 0);
}

} // namespace
} // namespace korvine
