#include "farm/jobs/imports/ImportaGuida.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/FileGuida.h"
#include "farm/jobs/imports/LavoroImportato.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

#include <QSet>

namespace korvine {
namespace {

constexpr int PassoPredefinito = 10;
constexpr int NomeTroppoLungo = 35;

PosizioneLavoro PosizioneDi(const ContenutoGuida& contenuto, bool chiediZona)
{
    // A machine names its zone but not its hemisphere: that of the grid last in use, since fields lie near each other.
    const FusoUTM predefinito = FusoPredefinito();
    FusoUTM fuso{contenuto.Zona, predefinito.Sud};
    if (fuso.Zona <= 0) {
        fuso = predefinito;
        if (chiediZona)
            fuso = LeggiTestoFuso(ChiediValore(TraduciStringa("Fuso UTM"),
                                               TraduciStringa("Inserire il fuso UTM") + u'\n' + SpiegazioneEmisfero(),
                                               fuso.Zona > 0 ? TestoFuso(fuso) : QString()));
    }
    if (fuso.Zona <= 0)
        return {.TipoCoordinate = "LOC"};
    const Punto3D base = contenuto.Base.value_or(Punto3D{});
    return {.TipoCoordinate = "UTM",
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

/// Tells whether any was imported.
bool ImportaCartella(const QString& cartella)
{
    const QSet<QString> presenti = LavoriInArchivio();
    QStringList nuovi;
    for (const VoceCartella& voce : ElencaFile(BarraFinale(cartella) + "*.dvw")) {
        const QString lavoro = NormalizzaNomeLavoro(NomeSenzaEstensione(voce.Percorso));
        if (!lavoro.isEmpty() && NomeDelFile(voce.Percorso).size() < NomeTroppoLungo && !presenti.contains(lavoro))
            nuovi << voce.Percorso;
    }
    if (nuovi.isEmpty())
        return false;
    bool importato = false;
    Attesa attesa(TraduciStringa("Importazione Automatica..."), int(nuovi.size()));
    for (const QString& file : nuovi) {
        importato |= RiuscitoOAvvisa(ImportaLavoroGuida(file, {.TipoImport = "PTA", .ChiediZona = true}));
        attesa.Avanza();
    }
    return importato;
}

/// The job takes the file's name and the first free number; the file goes, whatever the outcome.
bool ImportaMappaInAttesa(const QString& file)
{
    const QSet<QString> presenti = LavoriInArchivio();
    QString lavoro;
    for (int numero = 1; lavoro.isEmpty() || presenti.contains(lavoro); ++numero)
        lavoro = NormalizzaNomeLavoro(Format("%s_%d", NomeDelFile(file), numero));
    const Esito esito = ImportaLavoroGuida(file, {.TipoImport = "MP", .NomeLavoro = lavoro});
    RiuscitoOAvvisa(EliminaFile(file));
    IniProgramma().ScriviTesto(SezioneImportCartella, "PercServer", {});
    return RiuscitoOAvvisa(esito);
}

} // namespace

Esito ImportaLavoroGuida(const QString& file, const OpzioniImportaGuida& opzioni)
{
    const Clessidra clessidra;
    Risultato<ContenutoGuida> contenuto =
        LeggiFileGuida(file, IniProgramma().LeggiIntero("IMPORT", "PTrackFilter", PassoPredefinito));
    if (!contenuto)
        return Errore(contenuto.Motivo());

    SchedaLavoro& scheda = contenuto->Scheda;
    scheda.Nome = opzioni.NomeLavoro.isEmpty() ? NomeSenzaEstensione(file) : opzioni.NomeLavoro;
    scheda.TipoImport = opzioni.TipoImport;
    scheda.Data = TestoData(QDate::currentDate());
    if (opzioni.TipoImport == u"MP")
        scheda.Modalita = "7";
    const Esito esito = CreaLavoroImportato(scheda, contenuto->Punti, opzioni.Sostituisci);
    if (esito)
        ScriviPosizioneLavoro(PosizioneDi(*contenuto, opzioni.ChiediZona));
    return esito;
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
    if (!RiuscitoOAvvisa(ImportaLavoroGuida(*file, {.ChiediZona = true})))
        return false;
    ApriLavoro(Lavoro.LavoroCorrente);
    return true;
}

void EseguiImportazioniAutomatiche()
{
    const FileIni ini = IniProgramma();
    const QString cartella = ini.LeggiTesto(SezioneImportCartella, "Percorso");
    const QString mappa = ini.LeggiTesto(SezioneImportCartella, "PercServer");
    bool importato = false;
    if (ini.LeggiIntero(SezioneImportCartella, "Status") == 1 && !cartella.isEmpty())
        importato = ImportaCartella(cartella);
    if (!mappa.isEmpty())
        importato |= ImportaMappaInAttesa(mappa);
    if (importato)
        ApriLavoro(Lavoro.LavoroCorrente);
}

} // namespace korvine
