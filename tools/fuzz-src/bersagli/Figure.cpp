// Picture files as the platform layer reads them: the header, then the whole picture with its checks for a file that
// is cut short, in every format that it takes.
#include "Bersagli.h"
#include "platform/FileImmagine.h"

#include <QBuffer>
#include <QtEndian>

#include <openjpeg.h>

namespace korvine::fuzz {
namespace {

/// The name of the file that the first byte chooses; readers that go by content pay it little heed.
constexpr const char* Estensioni[] = {"bmp", "jpg", "png", "gif", "tif", "pcx", "jp2", "tga"};

/// Pictures larger than this are left to the limit of the reader's memory: decoding one takes seconds.
constexpr qint64 PixelMassimi = 4'000'000;

/// The first byte chooses the extension, and the page of a file that has several.
void ProvaFigura(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    const auto scelta = std::uint8_t(byte[0]);
    const QString file = FileIngresso(QString("figura.") + Estensioni[scelta % std::size(Estensioni)], byte.sliced(1));
    const int pagina = scelta >> 6;
    const IntestazioneImmagine intestazione = LeggiIntestazioneImmagine(file, pagina);
    if (qint64(intestazione.Dimensioni.width()) * intestazione.Dimensioni.height() > PixelMassimi)
        return;
    try {
        const Risultato<QImage> figura = LeggiImmagine(file, pagina);
        if (figura && figura->format() != QImage::Format_RGB32) {
            std::fprintf(stderr, "a picture was read in another format than 32 bits\n");
            std::abort();
        }
    } catch (const std::bad_alloc&) {
    }
}

/// A small picture with a different colour in each pixel.
QImage Campione(int larghezza, int altezza)
{
    QImage figura(larghezza, altezza, QImage::Format_RGB32);
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < larghezza; ++x)
            figura.setPixel(x, y, qRgb(40 * x, 60 * y, 200 - 30 * x));
    return figura;
}

QByteArray Salva(const QImage& figura, const char* formato, int qualita = -1)
{
    QByteArray byte;
    QBuffer uscita(&byte);
    uscita.open(QIODevice::WriteOnly);
    figura.save(&uscita, formato, qualita);
    return byte;
}

/// A bitmap of 8 bits compressed in runs, which Qt does not write: two rows of 4, two colours.
QByteArray BmpRle8()
{
    const QByteArray righe("\x02\x00\x02\x01\x00\x00\x04\x01\x00\x01", 10);
    QByteArray byte(54 + 8, '\0');
    const auto parola = [&](int dove, quint32 valore) { qToLittleEndian(valore, byte.data() + dove); };
    byte[0] = 'B';
    byte[1] = 'M';
    parola(2, quint32(byte.size() + righe.size()));
    parola(10, 54 + 8);
    parola(14, 40);
    parola(18, 4);
    parola(22, 2);
    qToLittleEndian<quint16>(1, byte.data() + 26);
    qToLittleEndian<quint16>(8, byte.data() + 28);
    parola(30, 1);
    parola(34, quint32(righe.size()));
    parola(46, 2);
    byte[54] = char(0x20); // blue, green, red, unused
    byte[55] = char(0x80);
    byte[56] = char(0x20);
    byte[58] = char(0xF0);
    byte[59] = char(0xF0);
    byte[60] = char(0xF0);
    return byte + righe;
}

/// One pixel of two colours, the smallest file that the format allows; "89a" adds an extension block before it.
QByteArray Gif(bool conEstensione)
{
    QByteArray byte = conEstensione ? "GIF89a" : "GIF87a";
    byte += QByteArray("\x01\x00\x01\x00\x80\x00\x00", 7); // screen of 1 x 1, a table of two colours
    byte += QByteArray("\x10\x90\x30\xFF\xFF\xFF", 6);     // the table
    if (conEstensione)
        byte += QByteArray("\x21\xF9\x04\x01\x00\x00\x01\x00", 8);      // the second colour is transparent
    byte += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // the picture, placed at the corner
    // Codes of three bits: clear, colour 0, end.
    byte += QByteArray("\x02\x02\x44\x01\x00\x3B", 6);
    return byte;
}

/// A greyscale TIFF of `pagine` pages, 3 x 2 each, uncompressed and in one strip.
QByteArray Tiff(int pagine)
{
    constexpr int Voci = 8;
    constexpr int Passo = 2 + Voci * 12 + 4 + 6; // the directory, its link to the next, the pixels
    QByteArray byte("II*\0\x08\0\0\0", 8);
    for (int pagina = 0; pagina < pagine; ++pagina) {
        const int inizio = int(byte.size());
        QByteArray directory(Passo, '\0');
        qToLittleEndian<quint16>(Voci, directory.data());
        const std::pair<quint16, quint32> voci[Voci] = {
            {256, 3}, {257, 2}, {258, 8}, {259, 1}, {262, 1}, {273, quint32(inizio + Passo - 6)}, {278, 2}, {279, 6}};
        for (int i = 0; i < Voci; ++i) {
            char* voce = directory.data() + 2 + 12 * i;
            qToLittleEndian<quint16>(voci[i].first, voce);
            qToLittleEndian<quint16>(voci[i].first == 273 || voci[i].first == 279 ? 4 : 3, voce + 2);
            qToLittleEndian<quint32>(1, voce + 4);
            qToLittleEndian<quint32>(voci[i].second, voce + 8);
        }
        const quint32 prossima = pagina + 1 < pagine ? quint32(inizio + Passo) : 0;
        qToLittleEndian(prossima, directory.data() + 2 + 12 * Voci);
        for (int i = 0; i < 6; ++i)
            directory[Passo - 6 + i] = char(40 * i + 20 * pagina);
        byte += directory;
    }
    return byte;
}

/// The picture in JPEG 2000, written by the library that reads it; empty if it cannot be.
QByteArray Jp2(const QImage& figura, int canali)
{
    opj_cparameters_t parametri;
    opj_set_default_encoder_parameters(&parametri);
    parametri.tcp_numlayers = 1;
    parametri.tcp_rates[0] = 0;
    parametri.cp_disto_alloc = 1;
    parametri.numresolution = 2;
    std::vector<opj_image_cmptparm_t> componenti(static_cast<std::size_t>(canali));
    for (opj_image_cmptparm_t& componente : componenti)
        componente = {.dx = 1, .dy = 1, .w = OPJ_UINT32(figura.width()), .h = OPJ_UINT32(figura.height()), .prec = 8};
    const std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)> immagine(
        opj_image_create(OPJ_UINT32(canali), componenti.data(), canali == 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY),
        opj_image_destroy);
    if (!immagine)
        return {};
    immagine->x1 = OPJ_UINT32(figura.width());
    immagine->y1 = OPJ_UINT32(figura.height());
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb pixel = figura.pixel(x, y);
            const int valori[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < canali; ++c)
                immagine->comps[c].data[y * figura.width() + x] = valori[c];
        }
    const QString file = CartellaFuzz() + "seme.jp2";
    {
        const std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)> codec(opj_create_compress(OPJ_CODEC_JP2),
                                                                               opj_destroy_codec);
        const std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)> flusso(
            opj_stream_create_default_file_stream(QFile::encodeName(file).constData(), OPJ_FALSE), opj_stream_destroy);
        if (!flusso || !opj_setup_encoder(codec.get(), &parametri, immagine.get()) ||
            !opj_start_compress(codec.get(), immagine.get(), flusso.get()) || !opj_encode(codec.get(), flusso.get()) ||
            !opj_end_compress(codec.get(), flusso.get()))
            return {};
    }
    QFile scritto(file);
    return scritto.open(QIODevice::ReadOnly) ? scritto.readAll() : QByteArray();
}

/// A PCX of 8 bits in one plane, 3 x 2, with its palette at the end.
QByteArray Pcx()
{
    QByteArray byte(128, '\0');
    byte[0] = 10;
    byte[1] = 5;
    byte[2] = 1;
    byte[3] = 8;
    qToLittleEndian<quint16>(2, byte.data() + 8);
    qToLittleEndian<quint16>(1, byte.data() + 10);
    byte[65] = 1;
    qToLittleEndian<quint16>(4, byte.data() + 66);
    byte += QByteArray("\xC4\x01\x05\x06\xC1\x07\x08", 7);
    byte += '\x0C';
    for (int i = 0; i < 768; ++i)
        byte += char(i * 7);
    return byte;
}

/// A true-colour TGA, which Qt reads but does not write, stored from the top row down.
QByteArray Tga(const QImage& figura)
{
    QByteArray byte(18, '\0');
    byte[2] = 2;
    qToLittleEndian<quint16>(quint16(figura.width()), byte.data() + 12);
    qToLittleEndian<quint16>(quint16(figura.height()), byte.data() + 14);
    byte[16] = 24;
    byte[17] = 0x20;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb pixel = figura.pixel(x, y);
            byte += char(qBlue(pixel));
            byte += char(qGreen(pixel));
            byte += char(qRed(pixel));
        }
    // The footer of the format's second version, without extension or developer areas, which Qt asks for.
    return byte + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

std::vector<QByteArray> SemiFigure()
{
    const QImage figura = Campione(5, 3);
    const QByteArray semi[][2] = {
        {"bmp", Salva(figura, "BMP")},
        {"bmp", Salva(figura.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"bmp", BmpRle8()},
        {"jpg", Salva(figura, "JPEG", 90)},
        {"jpg", Salva(figura.convertToFormat(QImage::Format_Grayscale8), "JPEG", 50)},
        {"png", Salva(figura, "PNG")},
        {"png", Salva(figura.convertToFormat(QImage::Format_Indexed8), "PNG")},
        {"png", Salva(figura.convertToFormat(QImage::Format_ARGB32), "PNG")},
        {"gif", Gif(false)},
        {"gif", Gif(true)},
        {"tif", Salva(figura, "TIFF")},
        {"tif", Tiff(2)},
        {"pcx", Pcx()},
        {"jp2", Jp2(figura, 3)},
        {"jp2", Jp2(figura, 1)},
        {"tga", Tga(figura)},
    };
    std::vector<QByteArray> byte;
    for (const auto& [estensione, contenuto] : semi) {
        const auto dove = std::ranges::find_if(Estensioni, [&](const char* e) { return estensione == e; });
        byte.push_back(char(dove - std::begin(Estensioni)) + contenuto);
        if (!LeggiImmagine(FileIngresso("seme." + QString::fromLatin1(estensione), contenuto))) {
            std::fprintf(stderr, "a seed in %s does not read\n", estensione.constData());
            std::abort();
        }
    }
    // The second page of the TIFF that has two.
    byte.push_back(char(0x40 + 4) + Tiff(2));
    return byte;
}

const Bersagli bersagli{{.Nome = "figure", .Prova = ProvaFigura, .Semi = SemiFigure}};

} // namespace
} // namespace korvine::fuzz
