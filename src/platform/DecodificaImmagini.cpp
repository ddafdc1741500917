/*
 * Decodes PCX by hand and JPEG 2000 through OpenJPEG, both into 32-bit images. A PCX goes from
 * header to expanded rows, then to a palette if it has one, and last to pixels put together from
 * bit planes. A JPEG 2000 is read through callbacks on a Qt device; `ApriJp2` stops at the header
 * when only the size is wanted, and otherwise decodes components that are then scaled to 8 bits.
 * Unusable data end in an empty result, while lack of memory for the final image throws.
 */
#include "platform/DecodificaImmagini.h"

#include <QBuffer>
#include <QtEndian>

#include <openjpeg.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace korvine {
namespace {

constexpr int TestataPcx = 128;
constexpr int TavolozzaPcx = 768;
constexpr int RipetizioneMassimaPcx = 63;

// Does not check the length: the callers use it only once the data are known to hold the whole
// 128-byte header.
int Parola(QByteArrayView dati, int posizione)
{
    return qFromLittleEndian<quint16>(dati.data() + posizione);
}

/// Runs may cross from one row into the next, so all rows are expanded together. Short when the data are.
/// `letti` is how many bytes of `dati` they took.
std::vector<uchar> EspandiPcx(QByteArrayView dati, std::size_t quanti, qsizetype& letti)
{
    std::vector<uchar> byte;
    qsizetype i = 0;
    for (; i < dati.size() && byte.size() < quanti; ++i) {
        const uchar codice = dati[i];
        // Two high bits set mark a run, whose low six bits count the copies of the next byte: C5
        // 07 gives five bytes of 7. A run cut off before its value adds nothing.
        if (codice < 0xC0)
            byte.push_back(codice);
        else if (++i < dati.size())
            byte.insert(byte.end(), codice & RipetizioneMassimaPcx, uchar(dati[i]));
    }
    // A run mark as the last byte leaves `i` one past the end. The last run may also carry the
    // output beyond `quanti`.
    letti = std::min(i, dati.size());
    return byte;
}

struct RigaPcx {
    const uchar* Byte;
    int Bit;
    int Piani;
    int Passo;

    // A row holds its planes one after the other, `Passo` bytes each, with the leftmost pixel in
    // the high bits. With 2 bits, x = 5 starts at bit 10: byte 1, shifted right by 4, masked with
    // 3.
    int Campione(int x, int piano) const
    {
        return Byte[piano * Passo + x * Bit / 8] >> (8 - Bit - x * Bit % 8) & ((1 << Bit) - 1);
    }

    QRgb Pixel(int x, const uchar* tavolozza) const
    {
        // Planes of red, green and blue; a fourth is ignored.
        if (Bit == 8 && Piani >= 3)
            return qRgb(Campione(x, 0), Campione(x, 1), Campione(x, 2));
        // The first plane gives the lowest bits: samples 1, 0, 1, 0 from four one-bit planes make
        // index 5.
        int indice = 0;
        for (int piano = 0; piano < Piani; ++piano)
            indice |= Campione(x, piano) << piano * Bit;
        if (tavolozza)
            return qRgb(tavolozza[3 * indice], tavolozza[3 * indice + 1], tavolozza[3 * indice + 2]);
        // Without a palette the index is either one bit, stretched to 0 or 255, or a full byte
        // that is already a grey.
        const int grigio = Bit == 1 ? 255 * indice : indice;
        return qRgb(grigio, grigio, grigio);
    }
};

/// Null for a picture in black and white or in greys.
const uchar* TavolozzaDi(QByteArrayView dati, int bitPerPixel)
{
    const auto* byte = reinterpret_cast<const uchar*>(dati.data());
    // Up to 16 colours have their palette inside the header, from byte 16.
    if (bitPerPixel < 8)
        return bitPerPixel == 1 ? nullptr : byte + 16;
    // The 256-colour palette is the last 768 bytes, and counts only if a byte of value 12 stands
    // before it, past the header.
    const qsizetype inizio = dati.size() - TavolozzaPcx;
    return inizio > TestataPcx && byte[inizio - 1] == 12 ? byte + inizio : nullptr;
}

using ImmagineJp2 = std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)>;

using FlussoJp2 = std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)>;

/// The decoder reads through the device, which the caller opened, and never opens a file of its own.
FlussoJp2 FlussoDa(QIODevice& dispositivo)
{
    FlussoJp2 flusso(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE), opj_stream_destroy);
    if (!flusso)
        return flusso;
    // No function to free the device is given: it stays the caller's and must outlive the stream.
    opj_stream_set_user_data(flusso.get(), &dispositivo, nullptr);
    opj_stream_set_user_data_length(flusso.get(),
                                    OPJ_UINT64(std::max<qint64>(dispositivo.size() - dispositivo.pos(), 0)));
    opj_stream_set_read_function(flusso.get(), [](void* dati, OPJ_SIZE_T quanti, void* utente) -> OPJ_SIZE_T {
        const qint64 letti = static_cast<QIODevice*>(utente)->read(static_cast<char*>(dati), qint64(quanti));
        // OpenJPEG takes -1 as the end of the stream, so both a read of nothing and an error
        // become that.
        return letti > 0 ? OPJ_SIZE_T(letti) : OPJ_SIZE_T(-1);
    });
    opj_stream_set_skip_function(flusso.get(), [](OPJ_OFF_T quanti, void* utente) -> OPJ_OFF_T {
        QIODevice& d = *static_cast<QIODevice*>(utente);
        return d.seek(d.pos() + quanti) ? quanti : -1;
    });
    opj_stream_set_seek_function(flusso.get(), [](OPJ_OFF_T dove, void* utente) -> OPJ_BOOL {
        return static_cast<QIODevice*>(utente)->seek(dove);
    });
    return flusso;
}

ImmagineJp2 ApriJp2(QIODevice& file, bool decodifica)
{
    ImmagineJp2 immagine(nullptr, opj_image_destroy);
    const FlussoJp2 flusso = FlussoDa(file);
    const std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)> codec(opj_create_decompress(OPJ_CODEC_JP2),
                                                                           opj_destroy_codec);
    opj_dparameters_t parametri;
    opj_set_default_decoder_parameters(&parametri);
    if (!flusso || !opj_setup_decoder(codec.get(), &parametri))
        return immagine;
    opj_image_t* letta = nullptr;
    const bool valida = opj_read_header(flusso.get(), codec.get(), &letta);
    // Owned before the outcome is looked at, so that the image is freed on every way out.
    immagine.reset(letta);
    if (!valida || (decodifica && !opj_decode(codec.get(), flusso.get(), letta)))
        immagine.reset();
    return immagine;
}

QSize DimensioniDi(const opj_image_t& immagine)
{
    return {int(immagine.x1 - immagine.x0), int(immagine.y1 - immagine.y0)};
}

/// From 0 to 255, whatever the depth and the spacing of the component.
int CampioneJp2(const opj_image_comp_t& canale, unsigned x, unsigned y)
{
    // Subsampled components are smaller than the picture: with `dx` 2, pixels 6 and 7 share column
    // 3. The limits keep the last pixels inside the component.
    const std::size_t riga = std::min(y / canale.dy, canale.h - 1);
    const qint64 livelli = qint64(1) << canale.prec;
    const qint64 valore = canale.data[riga * canale.w + std::min(x / canale.dx, canale.w - 1)];
    // Signed samples are first moved up by half the range. At 12 bits there are 4096 levels, so
    // 4095 gives 4095 * 255 / 4095 = 255. A depth of 0 would divide by zero, and `DecodificaJp2`
    // refuses it beforehand.
    return int((valore + (canale.sgnd ? livelli / 2 : 0)) * 255 / (livelli - 1));
}

QRgb DaLuminanza(int luce, int blu, int rosso)
{
    // Strong colours can leave the range: a `luce` of 200 with `rosso` 100 gives 340 for red, held
    // at 255.
    const auto canale = [luce](double scarto) { return std::clamp(qRound(luce + scarto), 0, 255); };
    return qRgb(canale(1.402 * rosso), canale(-0.344136 * blu - 0.714136 * rosso), canale(1.772 * blu));
}

} // namespace

QImage NuovaImmagine(QSize dimensioni)
{
    QImage immagine(dimensioni, QImage::Format_RGB32);
    // Thrown, not returned, because a null image from a decoder means unusable data. The pixels
    // start unset, so the caller must write every one.
    if (immagine.isNull())
        throw std::bad_alloc();
    return immagine;
}

QSize DimensioniPcx(QByteArrayView dati)
{
    if (dati.size() < TestataPcx || dati[0] != 10 || dati[2] != 1)
        return {};
    // Both corners belong to the picture: columns 0 to 639 make a width of 640. Corners in reverse
    // order give an empty size, which `DecodificaPcx` refuses.
    return {Parola(dati, 8) - Parola(dati, 4) + 1, Parola(dati, 10) - Parola(dati, 6) + 1};
}

QImage DecodificaPcx(QByteArrayView dati)
{
    const QSize lati = DimensioniPcx(dati);
    if (lati.isEmpty())
        return {};
    RigaPcx riga{nullptr, uchar(dati[3]), uchar(dati[65]), Parola(dati, 66)};
    const int bitPerPixel = riga.Bit * riga.Piani;
    // Below 8 bits a plane, a pixel may have 4 bits in all, as many as the header's 16 colours
    // need. Samples of 3 bits are refused because they would straddle bytes, which `Campione`
    // cannot read.
    const bool noto = riga.Bit == 8 ? riga.Piani == 1 || riga.Piani == 3 || riga.Piani == 4
                                    : bitPerPixel >= 1 && bitPerPixel <= 4 && riga.Bit != 3;
    // Each plane's row must hold the full width, or `Campione` would read into the next plane or
    // past the data.
    if (!noto || riga.Passo * 8 < lati.width() * riga.Bit)
        return {};
    const std::size_t perRiga = std::size_t(riga.Passo) * riga.Piani;
    qsizetype letti = 0;
    const std::vector<uchar> byte = EspandiPcx(dati.sliced(TestataPcx), perRiga * lati.height(), letti);
    if (byte.size() < perRiga * lati.height())
        return {};

    const uchar* tavolozza = TavolozzaDi(dati, bitPerPixel);
    // A picture of 256 colours ends with its mark and palette: fewer bytes after the rows are a palette cut short,
    // and the rows would take colours that were never in the file.
    const qsizetype dopo = dati.size() - TestataPcx - letti;
    if (bitPerPixel == 8 && dopo > 0 && dopo <= TavolozzaPcx)
        return {};
    QImage immagine = NuovaImmagine(lati);
    for (int y = 0; y < lati.height(); ++y) {
        riga.Byte = byte.data() + perRiga * y;
        auto* pixel = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < lati.width(); ++x)
            pixel[x] = riga.Pixel(x, tavolozza);
    }
    return immagine;
}

QSize DimensioniJp2(QIODevice& file)
{
    const ImmagineJp2 letta = ApriJp2(file, false);
    return letta ? DimensioniDi(*letta) : QSize();
}

QImage DecodificaJp2(const QByteArray& dati)
{
    QBuffer file;
    file.setData(dati);
    file.open(QIODevice::ReadOnly);
    const ImmagineJp2 letta = ApriJp2(file, true);
    if (!letta || letta->numcomps == 0)
        return {};
    // One or two components are shown as grey from the first; beyond three, the others are
    // ignored.
    const std::span canali(letta->comps, letta->numcomps >= 3 ? 3 : 1);
    // `CampioneJp2` subtracts 1 from width and height and divides by the levels, so zeros must
    // stop here.
    if (!std::ranges::all_of(canali, [](const auto& c) { return c.data && c.w && c.h && c.prec; }))
        return {};
    const bool luminanza = canali.size() == 3 && letta->color_space == OPJ_CLRSPC_SYCC;
    QImage immagine = NuovaImmagine(DimensioniDi(*letta));
    for (int y = 0; y < immagine.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            // With a single component the remainder is always 0, so red, green and blue get the
            // same value.
            const auto valore = [&](std::size_t c) { return CampioneJp2(canali[c % canali.size()], x, y); };
            // Scaled colour differences have their zero at 128, and `DaLuminanza` wants them
            // around 0.
            pixel[x] = luminanza ? DaLuminanza(valore(0), valore(1) - 128, valore(2) - 128)
                                 : qRgb(valore(0), valore(1), valore(2));
        }
    }
    return immagine;
}

} // namespace korvine
