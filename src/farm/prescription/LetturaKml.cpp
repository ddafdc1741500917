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

namespace korvine {
namespace {

using Tracciati = std::vector<std::vector<Punto3D>>;

/// Whether the text after a "<" is that tag, with or without attributes, and with or without a namespace prefix
/// ("kml:Placemark"). A closing tag keeps its "/" before the name.
bool IniziaTag(QStringView testo, QStringView nome)
{
    const bool chiusura = nome.startsWith(u'/');
    if (chiusura != testo.startsWith(u'/'))
        return false;
    const qsizetype inizio = chiusura ? 1 : 0;
    qsizetype fine = inizio;
    while (fine < testo.size() && testo[fine] != u'>' && !testo[fine].isSpace())
        ++fine;
    if (fine == testo.size())
        return false;
    const QStringView qualificato = testo.sliced(inizio, fine - inizio);
    return qualificato.sliced(qualificato.lastIndexOf(u':') + 1) == nome.sliced(inizio);
}

/// Empty when there is no such mark.
QStringView Dopo(QStringView testo, QStringView segno)
{
    const qsizetype posizione = testo.indexOf(segno);
    return posizione < 0 ? QStringView() : testo.sliced(posizione + segno.size());
}

/// `troncato` tells that the file ends here, perhaps in the middle of a number.
std::vector<Punto3D> LeggiTerne(QStringView testo, bool troncato)
{
    QStringList terne = testo.toString().simplified().replace(" ,", ",").replace(", ", ",").split(u' ');
    if (troncato && !testo.isEmpty() && !testo.back().isSpace())
        terne.removeLast();
    std::vector<Punto3D> punti;
    for (const QString& terna : terne) {
        const QStringList campi = terna.split(u',');
        const auto longitudine = LeggiReale(campi.value(0));
        const auto latitudine = LeggiReale(campi.value(1));
        if (longitudine && latitudine && GradiValidi({*longitudine, *latitudine}))
            punti.push_back({*longitudine, *latitudine, ConvertiReale(campi.value(2))});
    }
    return punti;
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

/// The text of a KML file; of a KMZ, that of the KML files packed in it, its main one (doc.kml, at the top) first and
/// those that it links to (as layers/Layer0.kml) after it.
Risultato<QString> LeggiKML(const QString& file)
{
    const auto byte = LeggiFile(file);
    if (!byte)
        return Errore(byte.Motivo());
    if (!byte->startsWith("PK\x03\x04"))
        return DecodificaTesto(*byte);
    auto voci = LeggiArchivio(file);
    if (!voci)
        return Errore(TraduciFormato("Il file KMZ %s non si può leggere", file) + "\n(" + voci.Motivo() + ")");
    std::erase_if(*voci, [](const VoceArchivio& voce) { return !HaEstensione(voce.Nome, ".kml"); });
    if (voci->empty())
        return Errore(TraduciFormato("Il file KMZ %s non contiene alcun file KML", file));
    std::ranges::stable_partition(*voci, [](const VoceArchivio& voce) { return voce.Percorso == voce.Nome; });
    QString testo;
    for (const VoceArchivio& voce : *voci)
        testo += DecodificaTesto(voce.Contenuto);
    return testo;
}

} // namespace

Tracciati EstraiCoordinateKML(QStringView testo)
{
    Tracciati tracciati;
    bool inSegnaposto = false;
    // The positions of a track (gx:Track, one for each gx:coord, "longitude latitude height") make one line.
    std::vector<Punto3D> traccia;
    const auto chiudiTraccia = [&] {
        if (!traccia.empty())
            tracciati.push_back(std::exchange(traccia, {}));
    };
    while (!(testo = Dopo(testo, u"<")).isEmpty()) {
        if (testo.startsWith(u"!--")) {
            testo = Dopo(testo, u"-->");
        } else if (testo.startsWith(u"![CDATA[")) {
            testo = Dopo(testo, u"]]>");
        } else if (IniziaTag(testo, u"Placemark") || IniziaTag(testo, u"/Placemark")) {
            inSegnaposto = testo[0] != u'/';
            chiudiTraccia();
        } else if (IniziaTag(testo, u"Track") || IniziaTag(testo, u"/Track")) {
            chiudiTraccia();
        } else if (inSegnaposto && (IniziaTag(testo, u"coordinates") || IniziaTag(testo, u"coord"))) {
            const bool posizione = IniziaTag(testo, u"coord");
            testo = Dopo(testo, u">");
            const qsizetype fine = testo.indexOf(u'<');
            QString valore = testo.left(fine).toString();
            if (posizione)
                valore = valore.simplified().replace(u' ', u',');
            std::vector<Punto3D> punti = LeggiTerne(valore, fine < 0);
            if (posizione)
                traccia.insert(traccia.end(), punti.begin(), punti.end());
            else if (!punti.empty())
                tracciati.push_back(std::move(punti));
        }
    }
    chiudiTraccia();
    return tracciati;
}

void ImportaFileKML(const QString& file)
{
    const Risultato<QString> testo = LeggiKML(file);
    if (!RiuscitoOAvvisa(testo))
        return;
    Tracciati tracciati = EstraiCoordinateKML(*testo);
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
