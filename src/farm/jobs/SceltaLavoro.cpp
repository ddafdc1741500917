#include "farm/jobs/SceltaLavoro.h"

#include "cad/core/Database.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/Prototipo.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/ElencoLavori.h"
#include "farm/jobs/FinestreLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/MosaicoLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/VerificaLavori.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr double LatoNuovoDisegno = 100;

/// Takes the prototype's settings and tables, and none of its entities.
void LeggiPrototipoStandard(const QString& prototipo)
{
    ScriviMessaggio(TraduciFormato("Caricamento prototipo standard: %s", prototipo));
    const Risultato<LetturaDXF> letto = LeggiDXF(prototipo, {.Filtro = {}});
    if (!letto) {
        SegnalaErroreLettura(letto,
                             TraduciStringa("Si e' verificato un errore durante il caricamento del prototipo standard"),
                             TraduciStringa("Errore durante il caricamento: prototipo scartato"));
        return;
    }
    Database.EstensioniDisegno = {{{0, 0}, {LatoNuovoDisegno, LatoNuovoDisegno}}, 0, 0};
    Vista.Inquadra({.ScalaVista = LatoNuovoDisegno / std::max(1, std::min(Vista.LarghezzaVista, Vista.AltezzaVista))});
    ScriviMessaggio(letto->PerIntero ? "Prototipo caricato correttamente" : "Prototipo caricato in parte");
}

void NuovoDisegnoLavoro()
{
    const Clessidra clessidra;
    SvuotaMessaggi();
    ScriviMessaggio("Nuovo");
    AggiornaFileRecenti(Database.NomeDisegnoCorrente);
    AzzeraDisegno();
    if (const QString prototipo = IniCAD().LeggiTesto("PROTOTIPI", "Planimetrie"); !prototipo.isEmpty())
        LeggiPrototipoStandard(prototipo);
    DisegnoComeIlFile();
}

/// Once the user has let the drawing on screen go.
void ApriDisegnoLavoro()
{
    CaricaMosaicoLavoro();
    if (Lavoro.DisegnoLavoro.isEmpty())
        NuovoDisegnoLavoro();
    else
        ApriDisegno(Lavoro.DisegnoLavoro);
}

/// The newest drawing named "??_" and the job, or none.
QString DisegnoDelLavoro(const QString& lavoro)
{
    if (lavoro.isEmpty() || lavoro == NessunLavoro)
        return {};
    const std::vector<VoceCartella> disegni = ElencaFile(CartellaDisegniLavoro() + "??_" + lavoro + ".dxf");
    return disegni.empty() ? QString() : std::ranges::max_element(disegni, {}, &VoceCartella::Modifica)->Percorso;
}

} // namespace

void TrovaDisegnoLavoro()
{
    Lavoro.DisegnoLavoro = Lavoro.Impostato() ? DisegnoDelLavoro(Lavoro.LavoroCorrente) : QString();
}

bool ApriLavoro(const QString& lavoro, const QString& richiesto)
{
    // A copy: the caller may pass the current job itself, which changes on the way.
    const QString prima = richiesto;
    // The drawing on screen gives way to the job's own, or to a new one when the job has none and the drawing, which
    // has no file either, holds work of the job before.
    const QString nome = NormalizzaNomeLavoro(lavoro);
    // Where the change stops, the job that was current before stays so.
    const auto restaPrima = [&] {
        if (Lavoro.LavoroCorrente != prima) {
            RiuscitoOAvvisa(ImpostaLavoroCorrente(prima));
            AggiornaMenuTipoLavoro();
            TrovaDisegnoLavoro();
        }
        return false;
    };
    // The windows that work on a job store what they hold into it and close before it changes; one that cannot keeps
    // its job current, as the user who keeps the drawing does.
    const bool altroLavoro = nome != NormalizzaNomeLavoro(prima) || nome != Lavoro.LavoroCorrente;
    if (altroLavoro && !ChiudiFinestreDelLavoro())
        return restaPrima();
    const QString disegno = DisegnoDelLavoro(nome);
    const bool cambiaDisegno =
        ImpostazioniLavori.AggiornaDisegnoLavoro &&
        (disegno != Database.NomeDisegnoCorrente || (disegno.isEmpty() && nome != prima && DisegnoDaSalvare()));
    // Asked before the job changes: the user who keeps the drawing keeps the job it belongs to, so that nothing of one
    // job is drawn or saved into the other's drawing.
    if (cambiaDisegno && !ConfermaAbbandonoDisegno())
        return restaPrima();
    RiuscitoOAvvisa(ImpostaLavoroCorrente(nome));
    if (Lavoro.Impostato())
        CompletaSestoInSospeso();
    AggiornaMenuTipoLavoro();
    // The save that was just offered may have written the job's drawing.
    TrovaDisegnoLavoro();
    if (cambiaDisegno && (Lavoro.DisegnoLavoro != Database.NomeDisegnoCorrente || Lavoro.DisegnoLavoro.isEmpty()))
        ApriDisegnoLavoro();
    else if (Lavoro.LavoroCorrente != NormalizzaNomeLavoro(prima))
        // The pictures belong to the job, whatever stays of the drawing: those of the job before would otherwise be
        // saved into this one's mosaic.
        CaricaMosaicoLavoro();
    return true;
}

bool ApriLavoro(const QString& lavoro)
{
    return ApriLavoro(lavoro, Lavoro.LavoroCorrente);
}

/// A jobs folder without its archive gets an empty one, unless it holds files that may be the user's own: a folder
/// chosen for the jobs by hand, or by the installer of an earlier version, is written into only if the user agrees.
void CreaArchivioMancante()
{
    const QString archivio = FileArchivioLavori();
    if (EsisteFile(archivio))
        return;
    if (CartellaDiAltri(Programma.CartellaLavori)) {
        const QString domanda = TraduciFormato("La cartella dei lavori\n%s\nnon contiene l'archivio dei lavori e "
                                               "contiene altri file, forse dell'utente.\n\nLasciarla com'e'? Con "
                                               "\"No\" vi sara' creato un archivio dei lavori vuoto.",
                                               Programma.CartellaLavori);
        if (MostraMessaggioDomanda(domanda) != Risposta::No)
            return;
    } else {
        MostraMessaggio(TraduciFormato("File %s non trovato !", archivio));
    }
    RiuscitoOAvvisa(CreaTabellaDaStruttura(Struttura::Generale, archivio));
}

void ControllaLavoroCorrente()
{
    CreaArchivioMancante();
    const QString corrente = Lavoro.LavoroCorrente;
    const QString titolo = TraduciFormato("Errore %s", Programma.TitoloProgramma);
    if (!EsisteFile(FileLavoro(FileDi::Punti)))
        MostraAvviso(titolo,
                     TraduciFormato("Lavoro %s non trovato nella  directory %s", corrente, Programma.CartellaLavori));

    const Esito presente = ControllaLavoroInArchivio(corrente);
    if (presente)
        return;
    const Risultato<std::vector<SchedaLavoro>> schede = ArchivioLavori().Leggi();
    if (!schede)
        return; // the list tells why
    MostraAvviso(titolo, presente.Motivo() + '\n' + TraduciStringa("Impostazione del lavoro di default"));
    Lavoro.LavoroCorrente = schede->empty() ? QString(NessunLavoro) : NormalizzaNomeLavoro(schede->front().Nome);
    Lavoro.TipoImportLavoro = LeggiTipoImportLavoro();
}

void AvviaLavori()
{
    LeggiImpostazioniLavori();
    CaricaLavoroCorrente();
    if (Lavoro.Impostato())
        CompletaSestoInSospeso();
    TrovaDisegnoLavoro();
    VerificaArchivioLavori();
    AggiornaMenuTipoLavoro();
}

void VerificaLavoriDopoInstallazione()
{
    if (!UgualiSenzaCaso(IniProgramma().LeggiTesto("VARIE", "InstMsg"), "AGGLAV"))
        return;
    const QString domanda = TraduciStringa("L'ultima installazione del programma necessita di un "
                                           "aggiornamento/verifica dei lavori.\n\n"
                                           "Eseguire il controllo su tutti i lavori?");
    if (MostraMessaggioDomanda(domanda) != Risposta::Si)
        return;
    MostraRapportoVerifica(VerificaTuttiILavori(NomiDeiLavori(LeggiElencoLavori())));
    IniProgramma().ScriviTesto("VARIE", "InstMsg", {});
}

} // namespace korvine
