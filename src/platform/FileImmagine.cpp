#include "platform/FileImmagine.h"

#include "platform/DecodificaImmagini.h"
#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/Percorsi.h"
#include "platform/Traduttore.h"

#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <limits>
#include <mutex>

namespace korvine {
namespace {

/// Whether the mark of the end follows the first scan. A thumbnail, with marks of its own, lies before that.
bool JpegIntero(const QByteArray& dati)
{
    qsizetype i = 2;
    while (i + 4 <= dati.size() && dati[i + 1] != '\xDA')
        i += dati[i] != '\xFF' || dati[i + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(dati.data() + i + 2);
    return dati.indexOf("\xFF\xD9", i) >= 0;
}

bool BmpIntero(const QByteArray& dati, QSize lati)
{
    const auto campo = [&](int posizione) { return qint64(qFromLittleEndian<quint32>(dati.data() + posizione)); };
    const auto parola = [&](int posizione) { return int(qFromLittleEndian<quint16>(dati.data() + posizione)); };
    // The header of the first OS/2 bitmaps has 12 bytes, with the bits of a pixel at 24 and no compression.
    constexpr int TestataOs2 = 12;
    if (dati.size() < 26 || (campo(14) != TestataOs2 && (dati.size() < 54 || campo(14) < 40)))
        return true;
    const bool os2 = campo(14) == TestataOs2;
    const qint64 perRiga = (lati.width() * parola(os2 ? 24 : 28) + 31) / 32 * 4;
    const bool compresso = !os2 && (campo(30) == 1 || campo(30) == 2);
    return dati.size() >= campo(10) + (compresso ? campo(34) : perRiga * lati.height());
}

/// Whether the blocks run whole to the trailer, each walked by its lengths: the trailer's letter may also turn up by
/// chance in the picture's data.
bool GifIntero(const QByteArray& dati)
{
    constexpr qsizetype Testata = 13;
    constexpr qsizetype Descrittore = 10;
    const auto byte = [&](qsizetype i) { return uchar(dati[i]); };
    const auto tavolozza = [](uchar campi) { return campi & 0x80 ? qsizetype(3) << ((campi & 7) + 1) : 0; };
    if (dati.size() < Testata)
        return false;
    qsizetype i = Testata + tavolozza(byte(10));
    // Blocks of data, each after its length, up to an empty one.
    const auto saltaDati = [&] {
        while (i < dati.size() && byte(i) != 0)
            i += byte(i) + 1;
        ++i;
    };
    while (i < dati.size()) {
        switch (byte(i)) {
        case ';': return true;
        case '!':
            i += 2;
            saltaDati();
            break;
        case ',':
            if (i + Descrittore > dati.size())
                return false;
            // The descriptor, its own palette and the code size.
            i += Descrittore + tavolozza(byte(i + Descrittore - 1)) + 1;
            saltaDati();
            break;
        case 0: ++i; break;
        default: return false;
        }
    }
    return false;
}

/// Qt fills in what is missing from these formats, and reports success.
bool Intera(const QByteArray& dati, const QByteArray& formato, QSize lati)
{
    if (formato == "jpeg" || formato == "jpg")
        return JpegIntero(dati);
    if (formato == "gif")
        return GifIntero(dati);
    return formato != "bmp" || BmpIntero(dati, lati);
}

/// Qt's bound on what a decoder allocates is one for the whole program: it is raised for one picture at a time, to
/// what that picture needs, and then put back.
class LimiteDecodifica {
public:
    explicit LimiteDecodifica(qint64 byte) : m_blocco(Blocco()), m_prima(QImageReader::allocationLimit())
    {
        constexpr qint64 MiB = 1024 * 1024;
        // Room for one more row and the decoder's own tables.
        QImageReader::setAllocationLimit(int(std::min<qint64>(byte / MiB + 2, std::numeric_limits<int>::max())));
    }
    ~LimiteDecodifica() { QImageReader::setAllocationLimit(m_prima); }
    LimiteDecodifica(const LimiteDecodifica&) = delete;
    LimiteDecodifica& operator=(const LimiteDecodifica&) = delete;

private:
    static std::mutex& Blocco()
    {
        static std::mutex blocco;
        return blocco;
    }

    std::scoped_lock<std::mutex> m_blocco;
    int m_prima;
};

qint64 ByteA32Bit(QSize lati)
{
    return qint64(std::max(lati.width(), 0)) * std::max(lati.height(), 0) * 4;
}

/// The reader is never given a name, which it would open as it liked; the file's name still hints at its format.
void Prepara(QImageReader& lettore, FileInLettura& file, int pagina)
{
    lettore.setDevice(&file);
    if (pagina > 0)
        lettore.jumpToImage(pagina);
}

QImage DecodificaConQt(const QString& percorso, const QByteArray& dati, int pagina, bool suCarta)
{
    FileInLettura file;
    if (!file.Apri(percorso))
        return {};
    QImageReader lettore;
    Prepara(lettore, file, pagina);
    const QSize lati = lettore.size();
    if (lati.isEmpty() || !Intera(dati, lettore.format(), lati))
        return {};
    QImage immagine;
    {
        const LimiteDecodifica limite(ByteA32Bit(lati));
        immagine = lettore.read();
    }
    if (immagine.isNull()) {
        NuovaImmagine(lati); // throws if it was memory that lacked
        return {};
    }
    if (suCarta && immagine.hasAlphaChannel()) {
        QImage carta = NuovaImmagine(immagine.size());
        carta.fill(Qt::white);
        QPainter(&carta).drawImage(0, 0, immagine);
        immagine = std::move(carta);
    }
    immagine.convertTo(QImage::Format_RGB32);
    if (immagine.isNull())
        throw std::bad_alloc();
    immagine.setDevicePixelRatio(1);
    return immagine;
}

} // namespace

IntestazioneImmagine LeggiIntestazioneImmagine(const QString& file, int pagina)
{
    FileInLettura ingresso;
    if (!ingresso.Apri(file))
        return {};
    {
        QImageReader lettore;
        Prepara(lettore, ingresso, pagina);
        if (const QSize lati = lettore.size(); lati.isValid())
            return {lati, lettore.format().startsWith("tif") ? std::max(lettore.imageCount(), 1) : 1};
    }
    constexpr int TestataPcx = 128;
    if (!ingresso.seek(0))
        return {};
    const QSize pcx = DimensioniPcx(ingresso.read(TestataPcx));
    return {pcx.isValid() || !ingresso.seek(0) ? pcx : DimensioniJp2(ingresso)};
}

std::optional<QString> ImmagineOltreIlLimite(const QString& file, qint64 massimoByte, int pagina)
{
    const QSize lati = LeggiIntestazioneImmagine(file, pagina).Dimensioni;
    if (!lati.isValid() || ByteA32Bit(lati) <= massimoByte)
        return std::nullopt;
    return TraduciFormato("Immagine troppo grande: %d x %d pixel, oltre %d MB", lati.width(), lati.height(),
                          int(massimoByte >> 20));
}

namespace {

Risultato<QImage> Leggi(const QString& file, int pagina, std::optional<qint64> massimoByte, bool suCarta)
{
    if (massimoByte) {
        if (const std::optional<QString> oltre = ImmagineOltreIlLimite(file, *massimoByte, pagina))
            return Errore(*oltre);
        // A size that cannot be told beforehand cannot be held to the bound either.
        if (!LeggiIntestazioneImmagine(file, pagina).Dimensioni.isValid())
            return Errore("Dimensioni dell'immagine sconosciute");
    }
    const Risultato<QByteArray> dati = LeggiFile(file);
    if (!dati)
        return Errore(dati.Motivo());
    QImage immagine =
        DimensioniPcx(*dati).isValid() ? DecodificaPcx(*dati) : DecodificaConQt(file, *dati, pagina, suCarta);
    if (immagine.isNull())
        immagine = DecodificaJp2(*dati);
    if (immagine.isNull())
        return Errore("Dati dell'immagine non riconosciuti o incompleti");
    return immagine;
}

} // namespace

Risultato<QImage> LeggiImmagine(const QString& file, int pagina, std::optional<qint64> massimoByte)
{
    return Leggi(file, pagina, massimoByte, false);
}

Risultato<QImage> LeggiImmagineSuCarta(const QString& file)
{
    return Leggi(file, 0, std::nullopt, true);
}

Esito ScriviBmp(const QString& file, const QImage& immagine)
{
    return ScriviFileCon(file, [&](QIODevice& uscita) {
        if (!immagine.save(&uscita, "BMP"))
            throw Errore("Errore nella conversione");
    });
}

} // namespace korvine
