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

/// Whether the text after a "<" is that tag, with or without attributes, and with or without a namespace prefix
/// ("kml:Placemark"). A closing tag keeps its "/" before the name.
template <class Vista>
bool IniziaTag(Vista testo, QLatin1StringView nome)
{
    const bool chiusura = nome.startsWith(u'/');
    if (chiusura != (!testo.isEmpty() && Carattere(testo, 0) == u'/'))
        return false;
    const qsizetype inizio = chiusura ? 1 : 0;
    qsizetype fine = inizio;
    while (fine < testo.size() && Carattere(testo, fine) != u'>' && !Spazio(Carattere(testo, fine)))
        ++fine;
    if (fine == testo.size())
        return false;
    const Vista qualificato = testo.sliced(inizio, fine - inizio);
    return qualificato.sliced(qualificato.lastIndexOf(Segno(testo, ":"_L1)) + 1) == Segno(testo, nome.sliced(inizio));
}

/// Empty when there is no such mark.
template <class Vista>
Vista Dopo(Vista testo, QLatin1StringView segno)
{
    const qsizetype posizione = testo.indexOf(Segno(testo, segno));
    return posizione < 0 ? Vista() : testo.sliced(posizione + segno.size());
}

/// The tuples of a `coordinates` element, longitude, latitude and height parted by commas, one from the next by blanks;
/// blanks beside a comma part nothing. In a `gx:coord` position the blanks part the numbers of its one tuple.
/// `troncato` tells that the file ends here, perhaps in the middle of a number: a last tuple without a blank after it
/// is left out, and so is a position. Read a word at a time, however long the element.
template <class Vista>
std::vector<Punto3D> LeggiTerne(Vista testo, bool troncato, bool posizione, Decodifica<Vista> decodifica)
{
    std::vector<Punto3D> punti;
    QString terna;
    const auto chiudi = [&] {
        const QStringList campi = terna.split(u',');
        const auto longitudine = LeggiReale(campi.value(0));
        const auto latitudine = LeggiReale(campi.value(1));
        // One beyond the world is left to the conversion, which refuses the file and says why.
        if (longitudine && latitudine)
            punti.push_back({*longitudine, *latitudine, ConvertiReale(campi.value(2))});
        terna.clear();
    };
    for (qsizetype inizio = 0, fine = 0; inizio < testo.size(); inizio = fine) {
        while (inizio < testo.size() && Spazio(Carattere(testo, inizio)))
            ++inizio;
        for (fine = inizio; fine < testo.size() && !Spazio(Carattere(testo, fine));)
            ++fine;
        if (fine == inizio)
            break;
        const QString parola = decodifica(testo.sliced(inizio, fine - inizio));
        if (posizione && !terna.isEmpty())
            terna += u',';
        else if (!terna.isEmpty() && !terna.endsWith(u',') && !parola.startsWith(u','))
            chiudi();
        terna += parola;
    }
    // A blank ends a tuple of coordinates, but only the numbers of a position, which may yet lack its height.
    if (!terna.isEmpty() && (!troncato || (!posizione && Spazio(Carattere(testo, testo.size() - 1)))))
        chiudi();
    return punti;
}

template <class Vista>
void Scandisci(Vista testo, Decodifica<Vista> decodifica, Tracciati& tracciati)
{
    bool inSegnaposto = false;
    // The positions of a track (gx:Track, one for each gx:coord, "longitude latitude height") make one line.
    std::vector<Punto3D> traccia;
    const auto chiudiTraccia = [&] {
        if (!traccia.empty())
            tracciati.push_back(std::exchange(traccia, {}));
    };
    while (!(testo = Dopo(testo, "<"_L1)).isEmpty()) {
        if (testo.startsWith(Segno(testo, "!--"_L1))) {
            testo = Dopo(testo, "-->"_L1);
        } else if (testo.startsWith(Segno(testo, "![CDATA["_L1))) {
            testo = Dopo(testo, "]]>"_L1);
        } else if (IniziaTag(testo, "Placemark"_L1) || IniziaTag(testo, "/Placemark"_L1)) {
            inSegnaposto = Carattere(testo, 0) != u'/';
            chiudiTraccia();
        } else if (IniziaTag(testo, "Track"_L1) || IniziaTag(testo, "/Track"_L1)) {
            chiudiTraccia();
        } else if (inSegnaposto && (IniziaTag(testo, "coordinates"_L1) || IniziaTag(testo, "coord"_L1))) {
            const bool posizione = IniziaTag(testo, "coord"_L1);
            testo = Dopo(testo, ">"_L1);
            const qsizetype fine = testo.indexOf(Segno(testo, "<"_L1));
            std::vector<Punto3D> punti =
                LeggiTerne(fine < 0 ? testo : testo.first(fine), fine < 0, posizione, decodifica);
            if (posizione)
                traccia.insert(traccia.end(), punti.begin(), punti.end());
            else if (!punti.empty())
                tracciati.push_back(std::move(punti));
        }
    }
    chiudiTraccia();
}

/// Scans the bytes of a KML file as they are; UTF-16 as the text that they hold, turned in place to this host's order
/// of bytes where they have the other, so that no text as large as the file is made beside them.
void ScandisciByte(QByteArray byte, Tracciati& tracciati)
{
    if (HaMarcaUtf16(byte)) {
        constexpr qsizetype marca = 2;
        char* lettere = byte.data() + marca;
        const qsizetype quante = (byte.size() - marca) / 2;
        if (byte.startsWith("\xFE\xFF"))
            qFromBigEndian<char16_t>(lettere, quante, lettere);
        else
            qFromLittleEndian<char16_t>(lettere, quante, lettere);
        Scandisci<QStringView>(QStringView(reinterpret_cast<const char16_t*>(lettere), quante), Copia, tracciati);
    } else if (constexpr QByteArrayView marca = "\xEF\xBB\xBF"; byte.startsWith(marca)) {
        Scandisci<QByteArrayView>(QByteArrayView(byte).sliced(marca.size()), Utf8, tracciati);
    } else {
        Scandisci<QByteArrayView>(byte, DaAnsi, tracciati);
    }
}

/// Converts in place, to the millimetre as the job stores them, and gives all the vertices.
std::vector<Punto3D> Proietta(Tracciati& tracciati, GrigliaUTM& griglia)
{
    std::vector<Punto3D> tutti;
    for (std::vector<Punto3D>& tracciato : tracciati)
        for (Punto3D& punto : tracciato) {
            const Punto2D piano = ConvertiGradiInUTM(punto.XY(), griglia);
            punto = {ArrotondaDecimali(piano.X, 3), ArrotondaDecimali(piano.Y, 3), ArrotondaDecimali(punto.Z, 3)};
            tutti.push_back(punto);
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

/// The coordinates of a KML file; of a KMZ, those of the KML files packed in it, its main one (doc.kml, at the top)
/// first and those that it links to (as layers/Layer0.kml) after it. Each file is scanned in the bytes that hold it,
/// and none beyond the size of a file unpacked from an archive is read.
Risultato<Tracciati> LeggiKML(const QString& file)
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
        ScandisciByte(std::move(*byte), tracciati);
        return tracciati;
    }
    auto voci = LeggiArchivio(file, {.Formato = FormatoArchivio::Zip,
                                     .Scegli = [](const QString& percorso) { return HaEstensione(percorso, ".kml"); }});
    if (!voci)
        return Errore(TraduciFormato("Il file KMZ %s non si può leggere", file) + "\n(" + voci.Motivo() + ")");
    if (voci->empty())
        return Errore(TraduciFormato("Il file KMZ %s non contiene alcun file KML", file));
    std::ranges::stable_partition(*voci, [](const VoceArchivio& voce) { return voce.Percorso == voce.Nome; });
    for (VoceArchivio& voce : *voci)
        ScandisciByte(std::exchange(voce.Contenuto, {}), tracciati);
    return tracciati;
}

} // namespace

Tracciati EstraiCoordinateKML(QStringView testo)
{
    Tracciati tracciati;
    Scandisci(testo, Copia, tracciati);
    return tracciati;
}

void ImportaFileKML(const QString& file)
{
    Risultato<Tracciati> letti = LeggiKML(file);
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
}

} // namespace korvine
