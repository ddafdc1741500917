#include "cad/core/Messaggi.h"
#include "cad/snapselect/Zoom.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/Scambio.h"
#include "platform/Archivi.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QtEndian>

namespace korvine {
namespace {

using namespace Qt::Literals::StringLiterals;
using Tracciati = std::vector<std::vector<Punto3D>>;

/// The blanks of XML, and the other controls of ASCII that part lines; the same in a text and in its bytes.
bool Spazio(char16_t carattere)
{
    return carattere == u' ' || (carattere >= u'\t' && carattere <= u'\r');
}

// The scan reads a text, or the bytes of a code page whose markup is ASCII's (Windows-1252, UTF-8) without decoding
// the whole: these give both the same few operations, and `Decodifica` turns the little that is read into text.
char16_t Carattere(QStringView testo, qsizetype indice)
{
    return testo[indice].unicode();
}
char16_t Carattere(QByteArrayView testo, qsizetype indice)
{
    return static_cast<unsigned char>(testo[indice]);
}
QByteArrayView Segno(QByteArrayView, QLatin1StringView segno)
{
    return {segno.data(), segno.size()};
}
QLatin1StringView Segno(QStringView, QLatin1StringView segno)
{
    return segno;
}

template <class Vista>
using Decodifica = QString (*)(Vista);

QString Copia(QStringView testo)
{
    return testo.toString();
}
QString Utf8(QByteArrayView byte)
{
    return QString::fromUtf8(byte);
}

/// Whether a character may begin an element's name; all of those beyond ASCII may.
bool IniziaNome(char16_t carattere)
{
    return (carattere >= u'a' && carattere <= u'z') || (carattere >= u'A' && carattere <= u'Z') || carattere == u'_' ||
           carattere == u':' || carattere >= 0x80;
}

/// The letter that a reference of XML stands for ("amp", "#233", "#xE9"); nothing for a name that it does not know.
std::optional<char32_t> Riferimento(QStringView nome)
{
    static const std::pair<QStringView, char32_t> predefiniti[] = {
        {u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''}};
    for (const auto& [parola, lettera] : predefiniti)
        if (nome == parola)
            return lettera;
    if (!nome.startsWith(u'#'))
        return std::nullopt;
    const bool esadecimale = nome.size() > 1 && (nome[1] == u'x' || nome[1] == u'X');
    bool letto = false;
    const uint codice = nome.sliced(esadecimale ? 2 : 1).toUInt(&letto, esadecimale ? 16 : 10);
    return letto && codice > 0 && codice <= 0x10FFFF ? std::optional<char32_t>(codice) : std::nullopt;
}

/// The tuples of a `coordinates` element, longitude, latitude and height parted by commas, one from the next by blanks;
/// blanks beside a comma part nothing. In a `gx:coord` position the blanks part the numbers of its one tuple. It is
/// given the element's text in pieces, as the comments and the CDATA sections inside it leave it, and reads it a word
/// at a time, however long the element: a word may run on from one piece to the next, as in any XML reader.
template <class Vista>
class LettoreTerne {
public:
    LettoreTerne(bool posizione, Decodifica<Vista> decodifica) : m_posizione(posizione), m_decodifica(decodifica) {}

    /// A piece of text; in a CDATA section (`letterale`) an "&" is a letter like the others.
    void Testo(Vista testo, bool letterale)
    {
        for (qsizetype inizio = 0; inizio < testo.size();) {
            const char16_t carattere = Carattere(testo, inizio);
            if (Spazio(carattere)) {
                ChiudiParola();
                ++inizio;
                continue;
            }
            if (carattere == u'&' && !letterale) {
                inizio = LeggiRiferimento(testo, inizio);
                continue;
            }
            qsizetype fine = inizio;
            while (fine < testo.size() && !Spazio(Carattere(testo, fine)) &&
                   (letterale || Carattere(testo, fine) != u'&'))
                ++fine;
            m_parola += m_decodifica(testo.sliced(inizio, fine - inizio));
            inizio = fine;
        }
    }

    std::vector<Punto3D> Fine()
    {
        ChiudiParola();
        if (!m_terna.isEmpty())
            ChiudiTerna();
        return std::move(m_punti);
    }

    /// The first tuple, as the element holds it, whose longitude or latitude is missing or no number, or whose height
    /// is no number; the reader takes no tuple after it.
    const std::optional<QString>& Illeggibile() const { return m_illeggibile; }

private:
    /// Gives where the text goes on after the reference at `inizio`; one that is no reference is an "&" as it stands.
    qsizetype LeggiRiferimento(Vista testo, qsizetype inizio)
    {
        constexpr qsizetype PiuLungo = 12;
        for (qsizetype fine = inizio + 1; fine < testo.size() && fine - inizio <= PiuLungo; ++fine)
            if (Carattere(testo, fine) == u';') {
                const QString nome = m_decodifica(testo.sliced(inizio + 1, fine - inizio - 1));
                if (const std::optional<char32_t> lettera = Riferimento(nome)) {
                    if (*lettera < 0x10000 && Spazio(char16_t(*lettera)))
                        ChiudiParola();
                    else
                        m_parola += QString::fromUcs4(&*lettera, 1);
                    return fine + 1;
                }
                break;
            }
        m_parola += u'&';
        return inizio + 1;
    }

    void ChiudiParola()
    {
        if (m_parola.isEmpty())
            return;
        if (m_posizione && !m_terna.isEmpty())
            m_terna += u',';
        else if (!m_terna.isEmpty() && !m_parola.startsWith(u',') &&
                 (!m_terna.endsWith(u',') || m_terna.count(u',') > 2))
            ChiudiTerna(); // "9,45,0, 10,46": a comma after the height ends its tuple, as it does in other readers

        m_terna += std::exchange(m_parola, {});
    }

    void ChiudiTerna()
    {
        const QString terna = std::exchange(m_terna, {});
        if (m_illeggibile)
            return;
        const QStringList campi = terna.split(u',');
        const auto longitudine = LeggiReale(campi.value(0));
        const auto latitudine = LeggiReale(campi.value(1));
        // One beyond the world is left to the conversion, which refuses the file and says why. A height left out, as
        // KML allows, is unknown, as in every other reader of points; one that is no number is as unreadable as a
        // longitude that is none, and so is a tuple of more numbers than three ("9,45,12,5", a height of decimal
        // comma), whose height cannot be told; a comma that ends it parts nothing.
        const auto quota = LeggiQuota(campi.value(2));
        const bool oltre = std::ranges::any_of(campi.sliced(std::min<qsizetype>(campi.size(), 3)),
                                               [](const QString& campo) { return !campo.isEmpty(); });
        if (longitudine && latitudine && quota && !oltre)
            m_punti.push_back({*longitudine, *latitudine, *quota});
        else
            m_illeggibile = m_posizione ? QString(terna).replace(u',', u' ') : terna;
    }

    bool m_posizione;
    Decodifica<Vista> m_decodifica;
    QString m_parola;
    QString m_terna;
    std::vector<Punto3D> m_punti;
    std::optional<QString> m_illeggibile;
};

/// A tag of the text, from its "<" to past its ">".
template <class Vista>
struct Tag {
    Vista Nome;    ///< Without the prefix of its namespace: "Placemark" of "kml:Placemark".
    bool Chiusura; ///< "</Placemark>".
    bool Vuoto;    ///< "<Placemark/>", which opens nothing.
};

enum class Marcatura {
    Tag,
    Altra,    ///< A comment, a processing instruction, a CDATA section or a declaration: passed over.
    Testo,    ///< A "<" that begins no markup, as some writers leave in a name: a letter like the others.
    Troncata, ///< The file ends inside it.
};

/// What begins at the "<" at `inizio`; a tag is given in `tag`, and a CDATA section's text in `testoCdata`.
template <class Vista>
Marcatura LeggiMarcatura(Vista testo, qsizetype inizio, Tag<Vista>& tag, Vista& testoCdata, qsizetype& dopo)
{
    const Vista resto = testo.sliced(inizio + 1);
    const auto finoA = [&](QLatin1StringView apertura, QLatin1StringView chiusura) {
        const qsizetype fine = resto.indexOf(Segno(testo, chiusura), apertura.size());
        if (fine < 0)
            return Marcatura::Troncata;
        testoCdata = resto.sliced(apertura.size(), fine - apertura.size());
        dopo = inizio + 1 + fine + chiusura.size();
        return Marcatura::Altra;
    };
    using namespace Qt::Literals::StringLiterals;
    if (resto.startsWith(Segno(testo, "!--"_L1)))
        return finoA("!--"_L1, "-->"_L1);
    if (resto.startsWith(Segno(testo, "![CDATA["_L1)))
        return finoA("![CDATA["_L1, "]]>"_L1);
    if (resto.startsWith(Segno(testo, "?"_L1)))
        return finoA("?"_L1, "?>"_L1);
    if (resto.startsWith(Segno(testo, "!"_L1))) {
        // A declaration; that of the document's type may hold one of its own between brackets.
        int parentesi = 0;
        for (qsizetype i = 1; i < resto.size(); ++i) {
            const char16_t carattere = Carattere(resto, i);
            parentesi += carattere == u'[' ? 1 : carattere == u']' ? -1 : 0;
            if (carattere == u'>' && parentesi <= 0) {
                dopo = inizio + 2 + i;
                return Marcatura::Altra;
            }
        }
        return Marcatura::Troncata;
    }
    tag.Chiusura = resto.startsWith(Segno(testo, "/"_L1));
    const qsizetype inizioNome = tag.Chiusura ? 1 : 0;
    if (inizioNome >= resto.size())
        return Marcatura::Troncata;
    if (!IniziaNome(Carattere(resto, inizioNome)))
        return Marcatura::Testo;
    qsizetype fineNome = inizioNome;
    while (fineNome < resto.size() && !Spazio(Carattere(resto, fineNome)) && Carattere(resto, fineNome) != u'/' &&
           Carattere(resto, fineNome) != u'>' && Carattere(resto, fineNome) != u'<')
        ++fineNome;
    // The attributes, whose quoted values may hold a ">".
    char16_t virgolette = 0;
    for (qsizetype i = fineNome; i < resto.size(); ++i) {
        const char16_t carattere = Carattere(resto, i);
        if (virgolette) {
            virgolette = carattere == virgolette ? 0 : virgolette;
        } else if (carattere == u'"' || carattere == u'\'') {
            virgolette = carattere;
        } else if (carattere == u'<') {
            return Marcatura::Testo;
        } else if (carattere == u'>') {
            const Vista qualificato = resto.sliced(inizioNome, fineNome - inizioNome);
            tag.Nome = qualificato.sliced(qualificato.lastIndexOf(Segno(testo, ":"_L1)) + 1);
            tag.Vuoto = !tag.Chiusura && Carattere(resto, i - 1) == u'/';
            dopo = inizio + 2 + i;
            return Marcatura::Tag;
        }
    }
    return Marcatura::Troncata;
}

/// Gives `leggi` the text of an element, from `inizio` past its start tag up to its next tag, in the pieces that its
/// comments and CDATA sections leave, each with whether it is literal (CDATA, or a "<" that begins no markup). Gives
/// where that next tag begins, or -1 when the file ends first.
template <class Vista, class Lettore>
qsizetype LeggiTestoElemento(Vista testo, qsizetype inizio, Lettore&& leggi)
{
    Tag<Vista> tag{};
    for (;;) {
        const qsizetype segno = testo.indexOf(Segno(testo, "<"_L1), inizio);
        if (segno < 0)
            return -1;
        leggi(testo.sliced(inizio, segno - inizio), false);
        Vista cdata;
        qsizetype dopo = segno + 1;
        switch (LeggiMarcatura(testo, segno, tag, cdata, dopo)) {
        case Marcatura::Troncata: return -1;
        case Marcatura::Tag: return segno;
        case Marcatura::Testo: leggi(testo.sliced(segno, 1), true); break;
        case Marcatura::Altra:
            if (testo.sliced(segno).startsWith(Segno(testo, "<![CDATA["_L1)))
                leggi(cdata, true);
            break;
        }
        inizio = dopo;
    }
}

/// The text with its references of XML turned into the letters that they stand for; one that is no reference stays.
QString SenzaRiferimenti(const QString& testo)
{
    QString risultato;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const qsizetype fine = testo[i] == u'&' ? testo.indexOf(u';', i) : -1;
        const std::optional<char32_t> lettera =
            fine > i ? Riferimento(QStringView(testo).sliced(i + 1, fine - i - 1)) : std::nullopt;
        if (!lettera) {
            risultato += testo[i];
            continue;
        }
        risultato += QString::fromUcs4(&*lettera, 1);
        i = fine;
    }
    return risultato;
}

/// Why a scanned file is not to be imported.
struct Difetto {
    /// A tuple that cannot be read, named by its placemark and what it holds; nothing for a file that ends cut short.
    std::optional<QString> Illeggibile;
};

/// The placemark of an unreadable tuple, as a reader of lines names the line: its place among the file's placemarks,
/// from 1, and its name.
QString NomeTernaIlleggibile(int segnaposto, const QString& nome, const QString& terna)
{
    const QString nomeBreve = nome.simplified().left(40);
    const QString dove = nomeBreve.isEmpty() ? TraduciFormato("Segnaposto %d", segnaposto)
                                             : TraduciFormato("Segnaposto %d (%s)", segnaposto, nomeBreve);
    return TraduciFormato("%s: '%.40s' non è un numero valido", dove, terna);
}

/// Whether an `altitudeMode` counts its heights from the ground or the sea floor, or sets them aside for it: none is a
/// height above the sea. `absolute` is, and so is a geometry that names no mode, as the program's own files write
/// their heights; a `clampToGround` that a file names says that its heights are to be ignored, often 0.
bool QuotaNonAssoluta(const QString& modo)
{
    const QString nome = modo.trimmed();
    return nome == u"relativeToGround" || nome == u"clampToGround" || nome == u"relativeToSeaFloor" ||
           nome == u"clampToSeaFloor";
}

/// Nothing when the text ends well-formed, each element closed and no markup cut short, and every tuple of its
/// placemarks can be read; only then do `tracciati` hold all that it has. The text need not be valid XML otherwise: a
/// "<" or an "&" that begins nothing is read as a letter. A height of a geometry whose `altitudeMode` does not count
/// it from the sea is unknown, and counted in `nonAssolute`.
template <class Vista>
std::optional<Difetto> Scandisci(Vista testo, Decodifica<Vista> decodifica, Tracciati& tracciati, int& nonAssolute)
{
    using namespace Qt::Literals::StringLiterals;
    const auto e = [&](QLatin1StringView nome) { return Segno(testo, nome); };
    bool inSegnaposto = false;
    int segnaposto = 0;
    QString nome;
    bool nomeLetto = false;
    bool elementi = false;
    qsizetype aperti = 0;
    // The positions of a track (gx:Track, one for each gx:coord, "longitude latitude height") make one line.
    std::vector<Punto3D> traccia;
    const auto chiudiTraccia = [&] {
        if (!traccia.empty())
            tracciati.push_back(std::exchange(traccia, {}));
    };
    bool quotaNonAssoluta = false;
    // A multitrack's mode serves those of its tracks that name none.
    std::optional<bool> quotaMultiTraccia;
    bool inTraccia = false;
    Tag<Vista> tag{};
    Vista cdata;
    for (qsizetype inizio = testo.indexOf(e("<"_L1)); inizio >= 0; inizio = testo.indexOf(e("<"_L1), inizio)) {
        qsizetype dopo = inizio + 1;
        switch (LeggiMarcatura(testo, inizio, tag, cdata, dopo)) {
        case Marcatura::Troncata: return Difetto{};
        case Marcatura::Testo:
        case Marcatura::Altra: inizio = dopo; continue;
        case Marcatura::Tag: inizio = dopo; break;
        }
        elementi = true;
        if (tag.Chiusura)
            aperti = std::max<qsizetype>(aperti - 1, 0);
        else if (!tag.Vuoto)
            ++aperti;
        // A geometry's mode comes before its coordinates, and a polygon's serves its rings.
        if (!tag.Chiusura &&
            (tag.Nome == e("Placemark"_L1) || tag.Nome == e("Point"_L1) || tag.Nome == e("LineString"_L1) ||
             tag.Nome == e("Polygon"_L1) || tag.Nome == e("Track"_L1) || tag.Nome == e("MultiTrack"_L1)))
            quotaNonAssoluta = tag.Nome == e("Track"_L1) && quotaMultiTraccia.value_or(false);
        if (tag.Nome == e("Placemark"_L1))
            quotaMultiTraccia.reset();
        else if (tag.Nome == e("MultiTrack"_L1))
            quotaMultiTraccia = tag.Chiusura || tag.Vuoto ? std::nullopt : std::optional(false);
        if (tag.Nome == e("Placemark"_L1)) {
            inSegnaposto = !tag.Chiusura && !tag.Vuoto;
            if (!tag.Chiusura) {
                ++segnaposto;
                nome.clear();
                nomeLetto = false;
            }
            chiudiTraccia();
        } else if (inSegnaposto && !nomeLetto && !tag.Chiusura && !tag.Vuoto && tag.Nome == e("name"_L1)) {
            // The placemark's own name, which comes before what it holds, to name an unreadable tuple by.
            constexpr qsizetype PiuLungo = 200;
            nomeLetto = true;
            inizio = LeggiTestoElemento(testo, inizio, [&](Vista pezzo, bool letterale) {
                if (nome.size() >= PiuLungo)
                    return;
                const QString lettere = decodifica(pezzo.first(std::min(pezzo.size(), 4 * PiuLungo)));
                nome += letterale ? lettere : SenzaRiferimenti(lettere);
            });
            if (inizio < 0)
                return Difetto{};
        } else if (inSegnaposto && !tag.Chiusura && !tag.Vuoto && tag.Nome == e("altitudeMode"_L1)) {
            QString modo;
            inizio = LeggiTestoElemento(testo, inizio, [&](Vista pezzo, bool) {
                if (modo.size() < 64)
                    modo += decodifica(pezzo.first(std::min<qsizetype>(pezzo.size(), 64)));
            });
            if (inizio < 0)
                return Difetto{};
            quotaNonAssoluta = QuotaNonAssoluta(modo);
            if (quotaMultiTraccia && !inTraccia)
                quotaMultiTraccia = quotaNonAssoluta;
        } else if (tag.Nome == e("Track"_L1)) {
            inTraccia = !tag.Chiusura && !tag.Vuoto;
            chiudiTraccia();
        } else if (inSegnaposto && !tag.Chiusura && !tag.Vuoto &&
                   (tag.Nome == e("coordinates"_L1) || tag.Nome == e("coord"_L1))) {
            const bool posizione = tag.Nome == e("coord"_L1);
            // The element's text runs to its next tag, across comments and CDATA sections.
            LettoreTerne<Vista> lettore(posizione, decodifica);
            inizio = LeggiTestoElemento(testo, inizio,
                                        [&](Vista pezzo, bool letterale) { lettore.Testo(pezzo, letterale); });
            if (inizio < 0)
                return Difetto{};
            std::vector<Punto3D> punti = lettore.Fine();
            if (const std::optional<QString>& terna = lettore.Illeggibile())
                return Difetto{NomeTernaIlleggibile(segnaposto, nome, *terna)};
            if (quotaNonAssoluta)
                for (Punto3D& punto : punti)
                    if (QuotaNota(punto.Z)) {
                        punto.Z = QuotaMancante;
                        ++nonAssolute;
                    }
            if (posizione)
                traccia.insert(traccia.end(), punti.begin(), punti.end());
            else if (!punti.empty())
                tracciati.push_back(std::move(punti));
        }
    }
    chiudiTraccia();
    if (!elementi || aperti != 0)
        return Difetto{};
    return std::nullopt;
}

/// Scans the bytes of a KML file as they are; UTF-16 as the text that they hold, turned in place to this host's order
/// of bytes where they have the other, so that no text as large as the file is made beside them.
std::optional<Difetto> ScandisciByte(QByteArray byte, Tracciati& tracciati, int& nonAssolute)
{
    if (HaMarcaUtf16(byte)) {
        constexpr qsizetype marca = 2;
        char* lettere = byte.data() + marca;
        const qsizetype quante = (byte.size() - marca) / 2;
        if (byte.startsWith("\xFE\xFF"))
            qFromBigEndian<char16_t>(lettere, quante, lettere);
        else
            qFromLittleEndian<char16_t>(lettere, quante, lettere);
        const auto difetto = Scandisci<QStringView>(QStringView(reinterpret_cast<const char16_t*>(lettere), quante),
                                                    Copia, tracciati, nonAssolute);
        // An odd byte at the end is half a letter.
        if (!difetto && (byte.size() - marca) % 2 != 0)
            return Difetto{};
        return difetto;
    }
    if (constexpr QByteArrayView marca = "\xEF\xBB\xBF"; byte.startsWith(marca))
        return Scandisci<QByteArrayView>(QByteArrayView(byte).sliced(marca.size()), Utf8, tracciati, nonAssolute);
    return Scandisci<QByteArrayView>(byte, DaAnsi, tracciati, nonAssolute);
}

/// Whether the last vertex of a line only closes it, as that of a polygon's ring repeats its first.
bool Chiuso(const std::vector<Punto3D>& tracciato)
{
    return tracciato.size() > 2 && tracciato.back().XY() == tracciato.front().XY();
}

/// Converts in place, to the millimetre as the job stores them, and gives the points that the job is to store: every
/// vertex, but the one that closes a ring, which is no point of its own.
std::vector<Punto3D> Proietta(Tracciati& tracciati, GrigliaUTM& griglia)
{
    std::vector<Punto3D> tutti;
    for (std::vector<Punto3D>& tracciato : tracciati) {
        const bool chiuso = Chiuso(tracciato);
        for (Punto3D& punto : tracciato) {
            const Punto2D piano = ConvertiGradiInUTM(punto.XY(), griglia);
            punto = {ArrotondaDecimali(piano.X, 3), ArrotondaDecimali(piano.Y, 3), ArrotondaDecimali(punto.Z, 3)};
            tutti.push_back(punto);
        }
        if (chiuso)
            tutti.pop_back();
    }
    return tutti;
}

Esito Importa(Tracciati& tracciati, bool sostituisci)
{
    const Clessidra clessidra;
    GrigliaUTM griglia = sostituisci ? GrigliaUTM() : GrigliaDeiPuntiDelLavoro();
    std::vector<Punto3D> punti;
    if (const Esito esito = Tenta([&] { punti = Proietta(tracciati, griglia); }); !esito)
        return esito;
    return TuttoONiente([&] {
        Esigi(ImportaPunti(punti, sostituisci));
        return ScriviFusoLavoro(griglia.Fuso());
    });
}

/// Why the KML `file`, or the one of that name packed in the KMZ `kmz`, is not imported.
Errore Refuso(const Difetto& difetto, const QString& file, const QString& kmz = {})
{
    if (!difetto.Illeggibile)
        return Errore(kmz.isEmpty() ? TraduciFormato("Il file KML %s è incompleto: non è stato importato nulla", file)
                                    : TraduciFormato("Il file KML %s del file KMZ %s è incompleto: non è stato "
                                                     "importato nulla",
                                                     file, kmz));
    const QString motivo =
        kmz.isEmpty()
            ? TraduciFormato("Il file KML %s contiene una coordinata illeggibile: non è stato importato nulla", file)
            : TraduciFormato("Il file KML %s del file KMZ %s contiene una coordinata illeggibile: non è stato "
                             "importato nulla",
                             file, kmz);
    return Errore(motivo + "\n" + *difetto.Illeggibile);
}

/// The coordinates of a KML file; of a KMZ, those of the KML files packed in it, its main one (doc.kml, at the top)
/// first and those that it links to (as layers/Layer0.kml) after it. Each file is scanned in the bytes that hold it,
/// and none beyond the size of a file unpacked from an archive is read. A file that does not end well-formed has lost
/// what came after, and is refused whole.
Risultato<Tracciati> LeggiKML(const QString& file, int& nonAssolute)
{
    const qint64 massimo = LimitiArchivio().MassimoFile;
    const auto inizio = LeggiInizioFile(file, 4);
    if (!inizio)
        return Errore(inizio.Motivo());
    Tracciati tracciati;
    if (!inizio->Byte.startsWith("PK\x03\x04")) {
        if (inizio->Dimensione > massimo)
            return Errore(TraduciFormato("Il file %s supera %d MB: non viene letto", file, massimo >> 20));
        auto byte = LeggiFile(file);
        if (!byte)
            return Errore(byte.Motivo());
        if (const auto difetto = ScandisciByte(std::move(*byte), tracciati, nonAssolute))
            return Refuso(*difetto, file);
        return tracciati;
    }
    // Each KML is scanned before the next is unpacked, so that only one is held; the main one's lines go first.
    Tracciati principali;
    bool trovati = false;
    std::optional<Errore> refuso;
    const auto scandisci = [&](VoceArchivio&& voce) -> Esito {
        trovati = true;
        Tracciati letti;
        if (const auto difetto = ScandisciByte(std::exchange(voce.Contenuto, {}), letti, nonAssolute)) {
            refuso = Refuso(*difetto, voce.Percorso, file);
            return *refuso;
        }
        Tracciati& dove = voce.Percorso == voce.Nome ? principali : tracciati;
        std::ranges::move(letti, std::back_inserter(dove));
        return {};
    };
    const Esito letto =
        PercorriArchivio(file,
                         {.Formato = FormatoArchivio::Zip,
                          .Scegli = [](const QString& percorso) { return HaEstensione(percorso, ".kml"); }},
                         scandisci);
    if (refuso)
        return *refuso;
    if (!letto)
        return Errore(TraduciFormato("Il file KMZ %s non si può leggere", file) + "\n(" + letto.Motivo() + ")");
    if (!trovati)
        return Errore(TraduciFormato("Il file KMZ %s non contiene alcun file KML", file));
    std::ranges::move(tracciati, std::back_inserter(principali));
    return principali;
}

} // namespace

Risultato<Tracciati> EstraiCoordinateKML(QStringView testo, const QString& file)
{
    Tracciati tracciati;
    int nonAssolute = 0;
    if (const auto difetto = Scandisci(testo, Copia, tracciati, nonAssolute))
        return Refuso(*difetto, file);
    return tracciati;
}

void ImportaFileKML(const QString& file)
{
    int nonAssolute = 0;
    Risultato<Tracciati> letti = LeggiKML(file, nonAssolute);
    if (!RiuscitoOAvvisa(letti))
        return;
    Tracciati tracciati = std::move(*letti);
    if (tracciati.empty()) {
        MostraErrore(TraduciFormato("Nessun punto trovato nel file %s", file));
        return;
    }
    const std::optional<bool> sostituisci = ChiediSeSostituirePunti();
    if (!sostituisci || !RiuscitoOAvvisa(Importa(tracciati, *sostituisci)))
        return;
    for (const std::vector<Punto3D>& tracciato : tracciati)
        for (std::size_t i = 1; i < tracciato.size(); ++i)
            AggiungiLineaEDisegna(ImpostazioniLavori.ColoreContorni, LineaContinua, tracciato[i - 1], tracciato[i]);
    ZoomTutto();
    if (nonAssolute > 0)
        MostraAvviso(
            TraduciStringa("IMPORTA KML"),
            TraduciFormato("%d quote del file %s si contano dal suolo o dal fondo del mare (altitudeMode), non "
                           "dal livello del mare: i loro punti sono stati importati con la quota sconosciuta",
                           nonAssolute, NomeDelFile(file)));
}

} // namespace korvine
