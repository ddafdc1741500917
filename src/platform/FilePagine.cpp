// The report file: a signature, a version, then the pages as a QDataStream.
#include "platform/File.h"
#include "platform/Pagine.h"

#include <QDataStream>
#include <QtEndian>

namespace korvine {
namespace {

constexpr QByteArrayView Firma = "Korvine report\n";
constexpr qint32 Versione = 1;
/// The most bytes that deflate makes of one.
constexpr qint64 RapportoMassimoDeflate = 1032;
/// No sheet is longer than this many tenths of a millimetre.
constexpr double LatoMassimo = 1e6;

void Esigi(bool condizione)
{
    if (!condizione)
        throw Errore("Il file e' incompleto o danneggiato");
}

// The fields of each record, in the order of the file, for either direction.

template <class Record, class Tipo>
concept Di = std::same_as<std::remove_const_t<Record>, Tipo>;

void Campi(auto& archivio, Di<Pagine> auto& p)
{
    archivio(p.Titolo, p.Dimensioni, p.Fonti, p.Elenco);
}

void Campi(auto& archivio, Di<FontePagina> auto& f)
{
    archivio(f.Nome, f.Punti, f.Grassetto, f.Corsivo, f.Sottolineato, f.Barrato);
}

void Campi(auto& archivio, Di<NodoTracciato> auto& n)
{
    archivio(n.Punto, n.Tipo);
}

void Campi(auto& archivio, Di<SegnoTratto> auto& s)
{
    archivio(s.Percorso, s.Tinta, s.Stile, s.Spessore);
}

void Campi(auto& archivio, Di<SegnoPieno> auto& s)
{
    archivio(s.Percorso, s.Riempimento.Tinta, s.Riempimento.Stile, s.Riempimento.Alfa);
}

void Campi(auto& archivio, Di<SegnoTesto> auto& s)
{
    archivio(s.Testo, s.Fonte, s.Tinta, s.Posa, s.Ritaglio);
}

void Campi(auto& archivio, Di<SegnoFigura> auto& s)
{
    archivio(s.Figura, s.Posa, s.Levigata);
}

struct Scrittore {
    QDataStream& Flusso;

    void operator()(const auto&... valori) { (Scrivi(valori), ...); }

    void Scrivi(const auto& valore)
    {
        if constexpr (requires { Campi(*this, valore); })
            Campi(*this, valore);
        else
            Flusso << valore;
    }

    template <class T>
    void Scrivi(const std::vector<T>& elenco)
    {
        Flusso << static_cast<quint32>(elenco.size());
        for (const T& voce : elenco)
            Scrivi(voce);
    }

    void Scrivi(const Segno& segno)
    {
        Flusso << static_cast<quint8>(segno.index());
        std::visit(*this, segno);
    }

    void Scrivi(const QImage& figura)
    {
        Flusso << figura.size() << qCompress(figura.constBits(), figura.sizeInBytes(), 1);
    }
};

/// Takes no count on trust: a list grows only by what was really read.
struct Lettore {
    QDataStream& Flusso;

    void operator()(auto&... valori) { (Leggi(valori), ...); }

    template <class T>
    T Prossimo()
    {
        T valore{};
        Leggi(valore);
        return valore;
    }

    void Leggi(auto& valore)
    {
        if constexpr (requires { Campi(*this, valore); })
            Campi(*this, valore);
        else
            Flusso >> valore;
        Esigi(Flusso.status() == QDataStream::Ok);
    }

    template <class T>
    void Leggi(std::vector<T>& elenco)
    {
        for (auto restanti = Prossimo<quint32>(); restanti > 0; --restanti)
            Leggi(elenco.emplace_back());
    }

    /// Qt has four kinds of element, and no other value is one of the type.
    void Leggi(QPainterPath::ElementType& tipo)
    {
        const auto codice = Prossimo<std::underlying_type_t<QPainterPath::ElementType>>();
        Esigi(codice <= QPainterPath::CurveToDataElement);
        tipo = QPainterPath::ElementType(codice);
    }

    void Leggi(Segno& segno)
    {
        static const std::array<Segno, 4> generi{SegnoTratto(), SegnoPieno(), SegnoTesto(), SegnoFigura()};
        const auto genere = Prossimo<quint8>();
        Esigi(genere < generi.size());
        segno = generi[genere];
        std::visit(*this, segno);
    }

    void Leggi(QImage& figura)
    {
        const auto lati = Prossimo<QSize>();
        const auto compressi = Prossimo<QByteArray>();
        // qUncompress takes the size at the head of the data on trust, so a few bytes could make it allocate
        // gigabytes: that size must be the picture's, which deflate cannot have packed tighter than it does.
        Esigi(!lati.isEmpty() && compressi.size() > 4 &&
              qint64{lati.width()} * lati.height() <= compressi.size() * RapportoMassimoDeflate / 4);
        const qint64 attesi = qint64{lati.width()} * lati.height() * 4;
        Esigi(qFromBigEndian<quint32>(compressi.constData()) == attesi);
        const QByteArray byte = qUncompress(compressi);
        Esigi(byte.size() == attesi);
        const auto* pixel = reinterpret_cast<const uchar*>(byte.constData());
        figura = QImage(pixel, lati.width(), lati.height(), QImage::Format_RGB32).copy();
    }
};

/// What the pages are made with: a turn, a scale and a shift that stay near the sheet. Qt's painter may crash on a
/// projective, singular or boundless one.
bool PosaValida(const QTransform& posa)
{
    const double limite = LatoMassimo * CentesimiPerDecimo * 10;
    const auto misurato = [limite](double valore) { return std::isfinite(valore) && std::abs(valore) <= limite; };
    return posa.isAffine() && posa.isInvertible() &&
           std::ranges::all_of(std::array{posa.m11(), posa.m12(), posa.m21(), posa.m22(), posa.dx(), posa.dy()},
                               misurato);
}

bool RitaglioValido(const QRectF& ritaglio)
{
    return std::ranges::all_of(std::array{ritaglio.x(), ritaglio.y(), ritaglio.width(), ritaglio.height()},
                               [](double valore) { return std::isfinite(valore); });
}

void Verifica(const Pagine& pagine)
{
    for (const double lato : {pagine.Dimensioni.width(), pagine.Dimensioni.height()})
        Esigi(lato >= 1 && lato <= LatoMassimo);
    Esigi(!pagine.Elenco.empty());
    for (const Segno& segno : std::views::join(pagine.Elenco)) {
        if (const auto* testo = std::get_if<SegnoTesto>(&segno))
            Esigi(testo->Fonte >= 0 && testo->Fonte < std::ssize(pagine.Fonti) && PosaValida(testo->Posa) &&
                  RitaglioValido(testo->Ritaglio));
        else if (const auto* figura = std::get_if<SegnoFigura>(&segno))
            Esigi(PosaValida(figura->Posa));
        else if (const auto* tratto = std::get_if<SegnoTratto>(&segno))
            Esigi(tratto->Spessore >= 1 && tratto->Spessore <= LatoMassimo);
    }
}

} // namespace

Esito ScriviFilePagine(const QString& percorso, const Pagine& pagine)
{
    QByteArray byte = Firma.toByteArray();
    QDataStream flusso(&byte, QIODevice::Append);
    flusso.setVersion(QDataStream::Qt_6_4);
    Scrittore{flusso}(Versione, pagine);
    return ScriviFile(percorso, byte);
}

Risultato<Pagine> LeggiFilePagine(const QString& percorso)
try {
    const Risultato<QByteArray> byte = LeggiFile(percorso);
    if (!byte)
        return Errore(byte.Motivo());
    QDataStream flusso(*byte);
    flusso.setVersion(QDataStream::Qt_6_4);
    flusso.skipRawData(Firma.size());
    Lettore lettore{flusso};
    if (!byte->startsWith(Firma) || lettore.Prossimo<qint32>() != Versione)
        return Errore("Non e' un file di stampa di questo programma");
    auto pagine = lettore.Prossimo<Pagine>();
    Verifica(pagine);
    return pagine;
} catch (const Errore& errore) {
    return errore;
}

} // namespace korvine
