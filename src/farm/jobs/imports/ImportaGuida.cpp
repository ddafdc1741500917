#include "farm/jobs/imports/ImportaGuida.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/GrigliaUTM.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/FileGuida.h"
#include "farm/jobs/imports/LavoroImportato.h"
#include "farm/jobs/imports/OrigineServer.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QFileInfo>
#include <QSet>

namespace korvine {
namespace {

constexpr int PassoPredefinito = 10;
constexpr int NomeTroppoLungo = 35;
/// A file of the watched folder is taken once its size and time have stood still this long: one still being copied
/// would make a job of its first lines, and the whole file would find that job there.
constexpr int SecondiFermo = 5;
constexpr const char* SezioneCartella = "CARTELLA";

/// The size and time of a file of the watched folder, as read now.
struct StatoFile {
    qint64 Dimensione = -1;
    qint64 Modifica = -1; ///< Milliseconds since the epoch.
    bool operator==(const StatoFile&) const = default;
};

StatoFile StatoDi(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

bool Fermo(const VoceCartella& voce)
{
    return voce.Modifica.isValid() && voce.Modifica.secsTo(QDateTime::currentDateTime()) >= SecondiFermo;
}

/// The file that made the job, and its size and time then; nothing for a job that the watched folder did not make.
std::optional<std::pair<QString, StatoFile>> MarcaCartella(const QString& lavoro)
{
    if (!EsisteFile(FileLavoro(FileDi::Info, lavoro)))
        return std::nullopt;
    const FileIni ini = IniLavoro(lavoro);
    const QString file = ini.LeggiTesto(SezioneCartella, "File");
    if (file.isEmpty())
        return std::nullopt;
    // A damaged mark matches no file, which is then asked about.
    const auto numero = [&](const char* chiave) {
        return LeggiIntero64(ini.LeggiTesto(SezioneCartella, chiave)).value_or(-2);
    };
    return std::pair{file, StatoFile{numero("Dimensione"), numero("Modifica")}};
}

Esito ScriviMarcaCartella(const QString& lavoro, const QString& file, const StatoFile& stato)
{
    FileIni ini = IniLavoro(lavoro);
    return ini.Raggruppa([&] {
        ini.ScriviTesto(SezioneCartella, "File", NomeDelFile(file));
        ini.ScriviTesto(SezioneCartella, "Dimensione", QString::number(stato.Dimensione));
        ini.ScriviTesto(SezioneCartella, "Modifica", QString::number(stato.Modifica));
    });
}

/// Asked of a file that changed after the folder made its job. With "No" the file is marked as seen as it now is.
bool SostituireConFileCambiato(const QString& file, const QString& lavoro)
{
    const Risposta risposta = Utente.Dialoghi->Mostra(
        {.Titolo = TraduciDizionario("Import diretto da cartella"),
         .Testo = TraduciFormato("Il file %s e' cambiato dopo che ne e' stato fatto il lavoro %s.",
                                 TestoVisibile(NomeDelFile(file)), lavoro) +
                  "\n\n" +
                  TraduciStringa("Sostituire il lavoro con il file com'e' ora? Cio' che e' stato cambiato nel lavoro "
                                 "andra' perso.\nCon \"No\" il lavoro resta com'e' e il file non e' piu' chiesto "
                                 "finche' non cambia ancora."),
         .Icona = IconaMessaggio::Domanda,
         .Scelte = Pulsanti::SiNo,
         .PredefinitoNo = true});
    return risposta == Risposta::Si;
}

/// The grid that the job has stored with its hemisphere; zone -1 for none, as for a job that does not exist yet.
FusoUTM FusoNotoDi(const QString& lavoro)
{
    if (const FusoUTM fuso = LeggiFusoLavoro(lavoro); ZonaValida(fuso.Zona) && EmisferoNotoLavoro(lavoro))
        return fuso;
    return {-1, false};
}

/// The first point that lies beyond the reach of the grid, 84 degrees north and 80 south, in `fuso`.
const PuntoLavoro* FuoriDallaGriglia(const std::vector<PuntoLavoro>& punti, const FusoUTM& fuso)
{
    const auto fuori = std::ranges::find_if(punti, [&](const PuntoLavoro& punto) {
        return !NellaGrigliaUTM(ConvertiUTMInGradi({punto.Posizione.X, punto.Posizione.Y}, fuso));
    });
    return fuori == punti.end() ? nullptr : &*fuori;
}

/// Nothing when the user cancels the question for the zone. `destino` is the job that the file makes or replaces.
std::optional<PosizioneLavoro> PosizioneDi(const ContenutoGuida& contenuto, bool chiediZona, const QString& proprio,
                                           const QString& destino)
{
    const FusoUTM predefinito = FusoPredefinito();
    FusoUTM fuso{contenuto.Zona, contenuto.Sud.value_or(false)};
    if (ZonaValida(fuso.Zona) && !contenuto.Sud) {
        // A machine may name its zone without its hemisphere. The job that the file replaces knows its own; the grid
        // last in use is another job's, and is only offered.
        if (const FusoUTM noto = FusoNotoDi(destino); noto.Zona == fuso.Zona) {
            fuso.Sud = noto.Sud;
        } else {
            const std::optional<FusoUTM> scelto =
                ChiediFusoUTM({.Titolo = TraduciDizionario("Fuso UTM"),
                               .Richiesta = TraduciFormato(
                                   "Il file dà il fuso %d senza dire l'emisfero: inserire il fuso UTM", fuso.Zona),
                               .Predefinito = TestoFuso({fuso.Zona, predefinito.Sud})});
            if (!scelto)
                return std::nullopt;
            fuso = *scelto;
        }
    }
    if (!ZonaValida(fuso.Zona)) {
        // A file that names no zone, over the job that it replaces, lies in that job's grid where no question is
        // asked. Any other is asked for by every import: the grid last used is another job's, and a zone that does not
        // exist would put the job in no grid at all.
        if (const FusoUTM noto = FusoNotoDi(destino); !chiediZona && contenuto.Zona == 0 && ZonaValida(noto.Zona)) {
            fuso = noto;
        } else {
            if (contenuto.Zona != 0)
                MostraErrore(TraduciStringa("Il fuso deve essere compreso tra 1 e 60"));
            // A file that this program wrote from a job names no zone, but the job knows its own. The grid last used
            // is another job's: offered, a plain Enter would file the field there.
            const FusoUTM delLavoro = LeggiFusoLavoro(proprio);
            const std::optional<FusoUTM> scelto = ChiediFusoUTM({.Titolo = TraduciDizionario("Fuso UTM"),
                                                                 .Richiesta = TraduciDizionario("Inserire il fuso UTM"),
                                                                 .Predefinito = TestoFuso(delLavoro)});
            if (!scelto)
                return std::nullopt;
            fuso = *scelto;
        }
    }
    if (!ZonaValida(fuso.Zona))
        return PosizioneLavoro{.TipoCoordinate = "LOC"};
    // A hemisphere slipped in typing, or a file's wrong one, puts a field beside the equator at a pole: asked again.
    while (const PuntoLavoro* fuori = FuoriDallaGriglia(contenuto.Punti, fuso)) {
        const std::optional<FusoUTM> scelto = ChiediFusoUTM(
            {.Titolo = TraduciDizionario("Fuso UTM"),
             .Richiesta = TraduciFormato("Nel fuso %s il punto a %s, %s cade oltre 84° N o 80° S: inserire il fuso UTM",
                                         TestoFuso(fuso), TestoDecimali(fuori->Posizione.X, 3),
                                         TestoDecimali(fuori->Posizione.Y, 3)),
             .Predefinito = TestoFuso({fuso.Zona, !fuso.Sud})});
        if (!scelto)
            return std::nullopt;
        fuso = *scelto;
    }
    const Punto3D base = contenuto.Base.value_or(Punto3D{});
    return PosizioneLavoro{.TipoCoordinate = "UTM",
                           .Zona = fuso.Zona,
                           .Sud = fuso.Sud,
                           .TipoBase = contenuto.Base ? 1 : 0,
                           .Base = {base.X, base.Y, base.Z}};
}

QSet<QString> LavoriInArchivio()
{
    QSet<QString> lavori;
    for (const SchedaLavoro& scheda : ArchivioLavori().LeggiOAvvisa())
        lavori << NormalizzaNomeLavoro(scheda.Nome);
    return lavori;
}

/// Tells whether any was imported. A file's job takes the name that "Importa Dravelt" offers for it, so that a file
/// whose name holds a letter beyond the archive's page comes in once, and is known as imported from then on. Of two
/// new files whose names give one job, the second is named to the user, who may import it under another name.
bool ImportaCartella(const QString& cartella)
{
    const QSet<QString> presenti = LavoriInArchivio();
    QHash<QString, QString> fileDelLavoro;
    std::vector<std::pair<QString, QString>> nuovi;
    std::vector<std::pair<QString, QString>> cambiati;
    QStringList esclusi;
    QStringList inCopia;
    for (const VoceCartella& voce : ElencaFile(BarraFinale(cartella) + "*.dvw")) {
        const QString lavoro = NomeLavoroDalFile(NomeSenzaEstensione(voce.Percorso));
        if (lavoro.isEmpty() || NomeDelFile(voce.Percorso).size() >= NomeTroppoLungo)
            continue;
        if (!Fermo(voce)) {
            inCopia << TestoVisibile(NomeDelFile(voce.Percorso));
            continue;
        }
        if (presenti.contains(lavoro)) {
            // Names that differ in case are two files here: a twin of the job's file is not that file changed.
            const auto marca = MarcaCartella(lavoro);
            if (marca && marca->first == NomeDelFile(voce.Percorso) && marca->second != StatoDi(voce.Percorso))
                cambiati.emplace_back(voce.Percorso, lavoro);
            continue;
        }
        if (const auto primo = fileDelLavoro.constFind(lavoro); primo != fileDelLavoro.constEnd()) {
            esclusi << TraduciFormato("Il file %s non è stato importato: il suo nome dà il lavoro %s, come quello "
                                      "del file %s. Importarlo con Importa Dravelt, che propone un altro nome.",
                                      TestoVisibile(NomeDelFile(voce.Percorso)), lavoro,
                                      TestoVisibile(NomeDelFile(*primo)));
            continue;
        }
        fileDelLavoro.insert(lavoro, voce.Percorso);
        nuovi.emplace_back(voce.Percorso, lavoro);
    }
    if (!inCopia.isEmpty())
        esclusi << TraduciFormato("Non ancora importati, perche' cambiati negli ultimi %d secondi (forse si stanno "
                                  "ancora copiando): %s. Lo saranno alla prossima apertura di Imposta lavori.",
                                  SecondiFermo, inCopia.join(", "));
    if (!esclusi.isEmpty())
        MostraErrore(esclusi.join(u'\n'));
    bool importato = false;
    for (const auto& [file, lavoro] : cambiati) {
        if (SostituireConFileCambiato(file, lavoro)) {
            const Risultato<bool> esito =
                ImportaLavoroGuida(file, {.TipoImport = "PTA", .ChiediZona = true, .DaCartella = true, .Destino = [&] {
                                              return std::optional(DestinoGuida{.Lavoro = lavoro, .Sostituisci = true});
                                          }});
            importato |= RiuscitoOAvvisa(esito) && *esito;
        } else {
            RiuscitoOAvvisa(ScriviMarcaCartella(lavoro, file, StatoDi(file)));
        }
    }
    if (nuovi.empty())
        return importato;
    Attesa attesa(TraduciStringa("Importazione Automatica..."), int(nuovi.size()));
    for (const auto& [file, lavoro] : nuovi) {
        const Risultato<bool> esito = ImportaLavoroGuida(
            file, {.TipoImport = "PTA", .ChiediZona = true, .NomeLavoro = lavoro, .DaCartella = true});
        importato |= RiuscitoOAvvisa(esito) && *esito;
        attesa.Avanza();
    }
    return importato;
}

/// The job takes the file's name and the first free number; the file goes, whatever the outcome.
bool ImportaMappaInAttesa(const QString& file)
{
    const QSet<QString> presenti = LavoriInArchivio();
    const QString lavoro =
        NomeNumerato(NomeDelFile(file), [&](const QString& nome) { return presenti.contains(nome); });
    FileIni ini = IniProgramma();
    // It lies in a run's own folder, which goes with the run: a run that ended before the job manager took it leaves
    // nothing to read, and the user is told what to do rather than shown a temporary file's name.
    if (!QFileInfo(file).isFile()) {
        MostraErrore(TraduciFormato("La mappa %s scaricata dal server non è stata importata prima della chiusura del "
                                    "programma e non c'è più: scaricarla di nuovo dal server",
                                    NomeDelFile(file)));
        if (!ini.ScriviTesto(SezioneImportCartella, "PercServer", {}))
            RiuscitoOAvvisa(ini.Stato());
        return false;
    }
    Esito esito;
    // The new job, the file's going and the setting that names it in one change: a kill never leaves the map waiting
    // beside the job made of it, to be made a job once more.
    const Esito fatto = TuttoONiente({file, ini.Percorso()}, [&] {
        esito = ImportaLavoroGuida(file, {.TipoImport = "MP", .NomeLavoro = lavoro});
        RiuscitoOAvvisa(EliminaFile(file));
        return ini.Raggruppa([&] { ini.ScriviTesto(SezioneImportCartella, "PercServer", {}); });
    });
    return RiuscitoOAvvisa(fatto ? esito : fatto);
}

} // namespace

Risultato<bool> ImportaLavoroGuida(const QString& file, const OpzioniImportaGuida& opzioni)
{
    const StatoFile letto = StatoDi(file);
    Risultato<ContenutoGuida> contenuto = [&] {
        const Clessidra clessidra;
        return LeggiFileGuida(file, LeggiNelIntervallo(IniProgramma(), "IMPORT", "PTrackFilter", PassoPredefinito,
                                                       Limiti::PassoTracciaGuida));
    }();
    if (!contenuto)
        return Errore(contenuto.Motivo());
    if (opzioni.DaCartella && StatoDi(file) != letto)
        return Errore(TraduciFormato("Il file %s e' cambiato mentre era letto: sara' importato quando resta fermo.",
                                     TestoVisibile(NomeDelFile(file))));

    // Every question comes before the job is made, so that cancelling one leaves none.
    const QString proprio = NormalizzaNomeLavoro(NomeSenzaEstensione(file));
    std::optional<QString> lavoro = opzioni.NomeLavoro.isEmpty() ? proprio : opzioni.NomeLavoro;
    bool sostituisci = false;
    if (opzioni.Destino) {
        const std::optional<DestinoGuida> destino = opzioni.Destino();
        if (!destino)
            return false;
        lavoro = destino->Lavoro;
        sostituisci = destino->Sostituisci;
    } else if (opzioni.ChiediNome) {
        lavoro = NomePerImportazione(*lavoro, TraduciDizionario("Importa Dravelt"));
    }
    if (!lavoro)
        return false;
    const std::optional<PosizioneLavoro> posizione = PosizioneDi(*contenuto, opzioni.ChiediZona, proprio, *lavoro);
    if (!posizione)
        return false;

    const Clessidra clessidra;
    SchedaLavoro& scheda = contenuto->Scheda;
    scheda.Nome = *lavoro;
    scheda.TipoImport = opzioni.TipoImport;
    scheda.Data = TestoData(QDate::currentDate());
    if (opzioni.TipoImport == u"MP")
        scheda.Modalita = "7";
    const auto completa = [&] {
        Esigi(ScriviPosizioneLavoro(*posizione));
        if (!opzioni.FileServer.isEmpty())
            Esigi(SegnaLavoroDaServer(Lavoro.LavoroCorrente, opzioni.FileServer));
        if (opzioni.DaCartella)
            Esigi(ScriviMarcaCartella(Lavoro.LavoroCorrente, file, letto));
    };
    if (const Esito esito = CreaLavoroImportato(scheda, contenuto->Punti, sostituisci, completa); !esito)
        return Errore(MotivoDelFile(file, esito.Motivo()));
    return true;
}

bool ChiediImportaGuida()
{
    const std::optional<QString> file = ScegliFile(
        {.Titolo = TraduciDizionario("Importa Dravelt"), .Filtro = TraduciDizionario("Lavori di Dravelt Xp|*.DVW")});
    if (!file)
        return false;
    if (!EsisteFile(*file)) {
        MostraMessaggio(TraduciStringa("ATTENZIONE: File o percorso non trovati"), Pulsanti::Ok,
                        IconaMessaggio::Avviso);
        return false;
    }
    const QString prima = Lavoro.LavoroCorrente;
    const Risultato<bool> importato = ImportaLavoroGuida(*file, {.ChiediZona = true, .ChiediNome = true});
    if (!RiuscitoOAvvisa(importato) || !*importato)
        return false;
    ApriLavoro(Lavoro.LavoroCorrente, prima);
    return true;
}

void EseguiImportazioniAutomatiche()
{
    const QString prima = Lavoro.LavoroCorrente;
    const FileIni ini = IniProgramma();
    const QString cartella = ini.LeggiTesto(SezioneImportCartella, "Percorso");
    const QString mappa = ini.LeggiTesto(SezioneImportCartella, "PercServer");
    bool importato = false;
    if (LeggiNelIntervallo(ini, SezioneImportCartella, "Status", 0, Limiti::Scelta) == 1 && !cartella.isEmpty())
        importato = ImportaCartella(cartella);
    if (!mappa.isEmpty())
        importato |= ImportaMappaInAttesa(mappa);
    if (importato)
        ApriLavoro(Lavoro.LavoroCorrente, prima);
}

} // namespace korvine
