#include "farm/jobs/imports/ImportaGuida.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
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

#include <QSet>

namespace korvine {
namespace {

constexpr int PassoPredefinito = 10;
constexpr int NomeTroppoLungo = 35;

/// Nothing when the user cancels the question for the zone.
std::optional<PosizioneLavoro> PosizioneDi(const ContenutoGuida& contenuto, bool chiediZona, const QString& proprio)
{
    // A machine names its zone but not its hemisphere: that of the grid last in use, since fields lie near each other.
    const FusoUTM predefinito = FusoPredefinito();
    FusoUTM fuso{contenuto.Zona, predefinito.Sud};
    if (!ZonaValida(fuso.Zona)) {
        fuso = predefinito;
        // A zone that does not exist is asked for by every import: the job would otherwise lie in no grid at all.
        if (chiediZona || contenuto.Zona != 0) {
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
    QStringList esclusi;
    for (const VoceCartella& voce : ElencaFile(BarraFinale(cartella) + "*.dvw")) {
        const QString lavoro = NomeLavoroDalFile(NomeSenzaEstensione(voce.Percorso));
        if (lavoro.isEmpty() || NomeDelFile(voce.Percorso).size() >= NomeTroppoLungo || presenti.contains(lavoro))
            continue;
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
    if (!esclusi.isEmpty())
        MostraErrore(esclusi.join(u'\n'));
    if (nuovi.empty())
        return false;
    bool importato = false;
    Attesa attesa(TraduciStringa("Importazione Automatica..."), int(nuovi.size()));
    for (const auto& [file, lavoro] : nuovi) {
        const Risultato<bool> esito =
            ImportaLavoroGuida(file, {.TipoImport = "PTA", .ChiediZona = true, .NomeLavoro = lavoro});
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
    Esito esito;
    FileIni ini = IniProgramma();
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
    Risultato<ContenutoGuida> contenuto = [&] {
        const Clessidra clessidra;
        return LeggiFileGuida(file, LeggiNelIntervallo(IniProgramma(), "IMPORT", "PTrackFilter", PassoPredefinito,
                                                       Limiti::PassoTracciaGuida));
    }();
    if (!contenuto)
        return Errore(contenuto.Motivo());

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
    const std::optional<PosizioneLavoro> posizione = PosizioneDi(*contenuto, opzioni.ChiediZona, proprio);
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
