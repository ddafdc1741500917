#include "farm/points/import/FilePunti.h"
#include "farm/points/import/RigaPunto.h"
#include "geometry/Datum.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

enum CampoVgp { TipoRecord = 1, Nome, Est, Nord, Quota, Nota = 7, Info };
constexpr int RecordBase = 1;

/// The index of the first line from `da` that holds the text; their number when none does.
int CercaRiga(const QStringList& righe, QStringView testo, int da = 0)
{
    const auto contiene = [&](const QString& riga) { return riga.contains(testo, Qt::CaseInsensitive); };
    return int(std::find_if(righe.begin() + da, righe.end(), contiene) - righe.begin());
}

/// A zone that the file names wrong is refused as such: the points would lie in another grid than the job's.
int LeggiFuso(const QStringList& righe, int da)
{
    const int riga = CercaRiga(righe, u"SysFuse", da);
    const QString testo = TagliaSpazi(EstraiCampo(righe.value(riga), "=", 2));
    if (riga == righe.size() || testo.isEmpty())
        throw Errore("ATTENZIONE: Fuso non trovato");
    const std::optional<int> fuso = LeggiIntero(testo);
    if (!fuso || !ZonaValida(*fuso))
        throw Errore("Il fuso deve essere compreso tra 1 e 60");
    return *fuso;
}

/// The value of the item that begins with the key: "T:" must not be found at the end of "NSAT:".
QString EstraiValoreChiave(const QStringList& voci, QStringView chiave, const QString& predefinito = {})
{
    for (const QString& voce : voci)
        if (const QStringView netta = VistaSenzaSpazi(voce); netta.startsWith(chiave))
            return netta.sliced(chiave.size()).toString();
    return predefinito;
}

/// A fix kind or an accuracy that is no number leaves the class unknown, 0, never the best one.
QString DescriviQualita(const QStringList& voci)
{
    const QString rnav = EstraiValoreChiave(voci, u"RNAV:", "0.00");
    const std::optional<int> tipo = LeggiIntero(EstraiValoreChiave(voci, u"NAVTYPE:", "0"));
    const std::optional<double> precisione = LeggiReale(rnav);
    const int classe = !voci.filter(u"STATXYZ:").isEmpty() ? 1
                       : tipo && precisione                ? ClasseQualitaGps(*tipo, *precisione)
                                                           : 0;
    return Format("%d;%s;%s;%s", classe, EstraiValoreChiave(voci, u"NSAT:", "0"), rnav,
                  EstraiValoreChiave(voci, u"GDOP:", "0.00"));
}

std::optional<TipoSegmento> LeggiTratto(const QStringList& voci)
{
    const QString tipo = ConvertiMaiuscolo(EstraiValoreChiave(voci, u"T:").left(1));
    if (tipo == u"C")
        return TipoSegmento::Contorno;
    return tipo == u"D" ? std::optional(TipoSegmento::Vincolo) : std::nullopt;
}

/// The items "LAT:" and "LON:", in degrees. The handheld writes its section signs in UTF-8, which a file that is no
/// UTF-8 elsewhere shows as "Â§"; one in UTF-8, or saved again in the Windows code page, has "§" alone, and the angles
/// must come out the same.
Punto2D Proietta(const QStringList& voci, const RigaPunto& riga, GrigliaUTM& griglia)
{
    return riga.InUTM(riga.NumeroDa(EstraiValoreChiave(voci, u"LAT:")),
                      riga.NumeroDa(EstraiValoreChiave(voci, u"LON:")), griglia);
}

} // namespace

int ClasseQualitaGps(int tipoPosizione, double rnav)
{
    switch (tipoPosizione) {
    case 48:
    case 50:
    case 51: return rnav < 0.05 ? 1 : 2;
    case 32:
    case 34:
    case 49: return rnav < 0.5 ? 3 : 4;
    case 16:
    case 17:
    case 18: return 5;
    default: return 0;
    }
}

std::vector<PuntoLetto> AnalizzaVGP(const QStringList& righe, bool geografiche, const OpzioniVxGps& opzioni,
                                    GrigliaUTM& griglia, bool* relativi)
{
    const auto caposaldo = LeggiReale(opzioni.Caposaldo);
    if (!caposaldo)
        throw Errore(TraduciFormato("La quota del caposaldo, '%s', non è un numero valido", opzioni.Caposaldo));

    const int apertura = CercaRiga(righe, u"[#<POINT]");
    const int fine = CercaRiga(righe, u"[#POINT>]");
    int inizio = apertura < righe.size() ? apertura + 1 : 0;
    while (inizio < fine && RigaVuota(righe[inizio]))
        ++inizio;
    EsigiSeparatore(inizio < fine ? righe[inizio] : QString(), opzioni.Separatore);
    if (geografiche)
        griglia.Zona = LeggiFuso(righe, fine - 1);

    std::vector<PuntoLetto> punti;
    Punto3D origine;
    QString zonaPrecedente;
    for (int i = inizio; i < fine; ++i) {
        if (RigaVuota(righe[i]))
            continue;
        // The handheld does not quote: a quote is a plain letter of a name, and our writer refuses the separator in
        // one.
        const RigaPunto riga(righe[i].split(opzioni.Separatore), i, RigaPunto::CampiQualsiasi);
        const QStringList voci = DividiCampiDelimitati(riga.Testo(Info).remove(u'Â'), u'§');
        const Punto2D piano =
            geografiche ? Proietta(voci, riga, griglia) : Punto2D{riga.Numero(Est), riga.Numero(Nord)};
        const double letta = riga.Quota(Quota);
        if (opzioni.ImportaLocali && riga.Numero(TipoRecord) == RecordBase) {
            origine = {piano.X, piano.Y, letta};
            if (relativi)
                *relativi = true;
        }
        // A height that the file lacks, or one that counts from a base without one, is unknown.
        double quota = letta - origine.Z;
        if (!QuotaNota(letta) || !QuotaNota(origine.Z))
            quota = QuotaMancante;
        else if (opzioni.ConCaposaldo)
            quota = *caposaldo - quota;

        const QString zona = EstraiValoreChiave(voci, u"Zone:");
        if (std::exchange(zonaPrecedente, zona) != zona && i > inizio)
            continue;
        punti.push_back({.Punto = {.Nome = riga.Testo(Nome),
                                   .Posizione = piano - origine.XY(),
                                   .Quota = quota,
                                   .Descrizione = DescriviQualita(voci),
                                   .Nota = riga.Testo(Nota)},
                         .Tratto = LeggiTratto(voci)});
    }
    return punti;
}

} // namespace korvine
