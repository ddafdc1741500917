#include "farm/jobs/imports/ImportaVgp.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/GrigliaUTM.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/LavoroImportato.h"
#include "geometry/Datum.h"
#include "platform/CampiDelimitati.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QtMath>

namespace korvine {
namespace {

enum CampoRecord { Tipo, Nome, Est, Nord, Quota, Descrizione = 6, Geografiche };

constexpr int RecordBase = 1;
constexpr int SistemaUtmNord = 4;
constexpr int SistemaUtmSud = 5;
constexpr int NessunaZona = -1;

struct RilievoVgp {
    bool DaVxGps = false;
    int Sistema = -1;
    int Zona = NessunaZona; ///< As the file names it, which may be no zone at all.
    bool Sud = false;
    std::vector<std::pair<int, QStringList>> Record; ///< The index of each line, and its fields.
};

/// A damaged number stops the import: a point moved to the origin would spoil the job's outline and area.
double Numero(const QString& testo, int riga)
{
    const std::optional<double> numero = LeggiReale(testo);
    if (!numero)
        throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", riga + 1, testo));
    return *numero;
}

/// A system that is no number would put a survey in the grid into local coordinates: it stops the import. A zone that
/// is none is as impossible as zone 75, and asked like it.
RilievoVgp AnalizzaRilievo(const QStringList& righe)
{
    const auto contiene = [](QStringView testo) {
        return [testo](const QString& riga) { return riga.contains(testo, Qt::CaseInsensitive); };
    };
    RilievoVgp rilievo;
    for (int i = 0; i < righe.size(); ++i) {
        const QString valore = TagliaSpazi(righe[i].section(u'=', 1, 1));
        if (contiene(u"SYSCARTOGRAFY=")(righe[i]))
            rilievo.Sistema = valore.isEmpty() ? -1 : int(Numero(valore, i));
        if (contiene(u"SYSFUSE=")(righe[i]))
            rilievo.Zona = valore.isEmpty() ? NessunaZona : LeggiIntero(valore).value_or(0);
    }
    const auto apertura = std::ranges::find_if(righe, contiene(u"[#<POINT]"));
    const bool aperto = apertura != righe.end();
    rilievo.DaVxGps = std::any_of(righe.begin(), aperto ? apertura + 1 : apertura, contiene(u"VXGPS"));
    const auto fine = std::ranges::find_if(righe, contiene(u"[#POINT>]"));
    for (auto riga = aperto ? apertura + 1 : righe.begin(); riga < fine; ++riga)
        if (riga->contains(u'|'))
            rilievo.Record.emplace_back(int(riga - righe.begin()), riga->split(u'|')); // a format that does not quote
    return rilievo;
}

std::optional<PosizioneGeografica> LeggiGeografiche(const QStringList& campi)
{
    // Items are parted by a section sign, after which a UTF-8 file read in Windows-1252 (one that holds a byte that
    // is no UTF-8 elsewhere) shows an "Â".
    const QStringList voci = DividiCampiDelimitati(QString(campi.value(Geografiche)).remove(u'Â'), u'§');
    const std::optional<double> latitudine = LeggiReale(voci.value(1).section(u':', 1, 1));
    const std::optional<double> longitudine = LeggiReale(voci.value(2).section(u':', 1, 1));
    if (!latitudine || !longitudine)
        return std::nullopt;
    return PosizioneGeografica{qDegreesToRadians(*latitudine), qDegreesToRadians(*longitudine)};
}

/// One zone and one hemisphere for the whole survey, which may lie across a border or the equator.
FusoUTM FusoDelPrimoPunto(const RilievoVgp& rilievo)
{
    for (const auto& [riga, campi] : rilievo.Record)
        if (const std::optional<PosizioneGeografica> posizione = LeggiGeografiche(campi))
            return {ZonaUTMDaLongitudine(posizione->Longitudine), posizione->Latitudine < 0};
    return {};
}

/// Through the one way in for degrees, in the survey's own grid; a refusal names the line.
Punto2D NelFuso(const PosizioneGeografica& posizione, const RilievoVgp& rilievo, int riga)
{
    GrigliaUTM griglia{rilievo.Zona, rilievo.Sud};
    try {
        return ConvertiGradiInUTM(Punto2D{posizione.Longitudine, posizione.Latitudine} * GradiPerRadiante, griglia);
    } catch (const Errore& errore) {
        throw Errore(TraduciFormato("Riga %d: %s", riga + 1, errore.Motivo()));
    }
}

/// With `locali`, the points count from the survey's base, and `conBase` tells whether the file had one.
std::vector<PuntoLavoro> PuntiDi(const RilievoVgp& rilievo, bool calcola, bool locali, bool& conBase)
{
    std::vector<PuntoLavoro> punti;
    Punto3D origine;
    conBase = false;
    for (const auto& [riga, campi] : rilievo.Record) {
        const bool base = Numero(campi.value(Tipo), riga) == RecordBase;
        if (base && !locali)
            continue;
        Punto2D piano;
        if (!calcola)
            piano = {Numero(campi.value(Est), riga), Numero(campi.value(Nord), riga)};
        else if (const std::optional<PosizioneGeografica> geografiche = LeggiGeografiche(campi))
            piano = NelFuso(*geografiche, rilievo, riga);
        else
            throw Errore(TraduciFormato("Riga %d: latitudine o longitudine non valida", riga + 1));
        // A handheld may leave the height empty: the point has none.
        const QString quota = campi.value(Quota);
        const std::optional<double> letta = LeggiQuota(quota);
        const Punto3D posizione = ConQuota(piano, letta ? *letta : Numero(quota, riga));
        if (base) {
            origine = posizione;
            conBase = true;
            continue;
        }
        Punto3D relativa = posizione - origine;
        if (!QuotaNota(posizione.Z) || !QuotaNota(origine.Z))
            relativa.Z = QuotaMancante;
        const QString descrizione = campi.value(Descrizione);
        const bool diSesto = descrizione.startsWith(u"GRID", Qt::CaseInsensitive);
        // The text is the point's description, and its note as well, as the import of points into a job reads it:
        // the program's own handheld export writes each note there, and a job taken back from it keeps them.
        punti.push_back({.Nome = campi.value(Nome),
                         .Descrizione = descrizione,
                         .Posizione = relativa,
                         .Nota = diSesto ? QString() : descrizione,
                         .Gruppo = diSesto ? GruppoPunto::SestoAutomatico : GruppoPunto::Rilevato});
    }
    return punti;
}

bool InUTM(const RilievoVgp& rilievo)
{
    return rilievo.Sistema == SistemaUtmNord || rilievo.Sistema == SistemaUtmSud;
}

/// A survey in the grid whose file names an impossible zone has its zone asked, from that of the job in use or else
/// the default one, in the file's hemisphere; false when the user cancels. A survey that names no zone lies in local
/// coordinates.
bool VerificaZona(RilievoVgp& rilievo)
{
    if (!InUTM(rilievo) || rilievo.Zona == NessunaZona || ZonaValida(rilievo.Zona))
        return true;
    MostraErrore(TraduciStringa("Il fuso deve essere compreso tra 1 e 60"));
    int proposta = LeggiFusoLavoro().Zona;
    if (!ZonaValida(proposta))
        proposta = FusoPredefinito().Zona;
    const std::optional<FusoUTM> scelto = ChiediFusoUTM({.Titolo = TraduciDizionario("Fuso UTM"),
                                                         .Richiesta = TraduciDizionario("Inserire il fuso UTM"),
                                                         .Predefinito = TestoFuso({proposta, rilievo.Sud})});
    if (!scelto)
        return false;
    rilievo.Zona = scelto->Zona;
    rilievo.Sud = scelto->Sud;
    return true;
}

} // namespace

Risultato<std::optional<int>> ImportaLavoroVGP(const QString& file, ModoVgp modo, const QString& lavoro)
{
    const Clessidra clessidra;
    const Risultato<QByteArray> byte = LeggiFile(file);
    if (!byte)
        return Errore(byte.Motivo());
    const FileIni ini = IniProgramma();
    const bool calcola = modo == ModoVgp::LatLong || ini.LeggiBooleano("IMPORTVGP", "CoordRecomp");
    RilievoVgp rilievo;
    std::vector<PuntoLavoro> punti;
    bool relativi = false;
    if (const Esito letti = Tenta([&] {
            rilievo = AnalizzaRilievo(DividiRighe(DecodificaTesto(*byte)));
            if (calcola) {
                const FusoUTM fuso = FusoDelPrimoPunto(rilievo);
                rilievo.Zona = fuso.Zona;
                rilievo.Sud = fuso.Sud;
            } else {
                rilievo.Sud = rilievo.Sistema == SistemaUtmSud;
            }
            punti = PuntiDi(rilievo, calcola, ini.LeggiBooleano("IMPORTVGP", "ImportaLocali"), relativi);
        });
        !letti)
        return Errore(MotivoDelFile(file, letti.Motivo()));
    // Every question comes before the job is made, so that cancelling leaves none.
    if (!relativi && !calcola && !VerificaZona(rilievo))
        return std::optional<int>();

    const SchedaLavoro scheda{.Nome = lavoro.isEmpty() ? NomeSenzaEstensione(file) : lavoro,
                              .TipoImport = rilievo.DaVxGps ? "VXG" : "KCE"};
    // Points that count from the base lie in no grid: the job is local, and the exports in degrees refuse it.
    const bool utm = !relativi && ZonaValida(rilievo.Zona) && InUTM(rilievo);
    const auto completa = [&] {
        CreaContornoDaPunti(false, modo == ModoVgp::Strada ? ChiusuraContorno::Aperto : ChiusuraContorno::Chiuso);
        Esigi(ScriviPosizioneLavoro(
            {.TipoCoordinate = utm ? "UTM" : "LOC", .Zona = utm ? rilievo.Zona : 0, .Sud = utm && rilievo.Sud}));
    };
    if (const Esito creato = CreaLavoroImportato(scheda, punti, false, completa); !creato)
        return Errore(MotivoDelFile(file, creato.Motivo()));
    return std::optional(int(punti.size()));
}

bool ChiediImportaVGP(ModoVgp modo)
{
    const std::optional<QString> file = ScegliFile(
        {.Titolo = TraduciDizionario("Import lavori"), .Filtro = TraduciDizionario("Lavori di Korvine CE|*.VGP")});
    if (!file)
        return false;
    if (!EsisteFile(*file)) {
        MostraMessaggio(TraduciStringa("ATTENZIONE: Il percorso del lavoro selezionato non esiste"));
        return false;
    }
    const std::optional<QString> lavoro =
        NomePerImportazione(NormalizzaNomeLavoro(NomeSenzaEstensione(*file)), TraduciDizionario("Import lavori"));
    if (!lavoro)
        return false;
    const QString prima = Lavoro.LavoroCorrente;
    const Risultato<std::optional<int>> punti = ImportaLavoroVGP(*file, modo, *lavoro);
    if (!RiuscitoOAvvisa(punti) || !*punti)
        return false;
    ApriLavoro(Lavoro.LavoroCorrente, prima);
    MostraMessaggio(Format("N punti aggiunti: %d", **punti));
    return true;
}

} // namespace korvine
