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
#include "farm/jobs/ElencoLavori.h"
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

void ApriDisegnoLavoro()
{
    if (Lavoro.DisegnoLavoro == Database.NomeDisegnoCorrente || !ConfermaAbbandonoDisegno())
        return;
    // The save that was just offered may have written it.
    TrovaDisegnoLavoro();
    CaricaMosaicoLavoro();
    if (Lavoro.DisegnoLavoro.isEmpty())
        NuovoDisegnoLavoro();
    else
        ApriDisegno(Lavoro.DisegnoLavoro);
}

} // namespace

void TrovaDisegnoLavoro()
{
    Lavoro.DisegnoLavoro.clear();
    if (!Lavoro.Impostato())
        return;
    const std::vector<VoceCartella> disegni =
        ElencaFile(Programma.CartellaDisegni + "??_" + Lavoro.LavoroCorrente + ".dxf");
    if (!disegni.empty())
        Lavoro.DisegnoLavoro = std::ranges::max_element(disegni, {}, &VoceCartella::Modifica)->Percorso;
}

void ApriLavoro(const QString& lavoro)
{
    RiuscitoOAvvisa(ImpostaLavoroCorrente(lavoro));
    if (Lavoro.Impostato())
        CompletaSestoInSospeso();
    AggiornaMenuTipoLavoro();
    TrovaDisegnoLavoro();
    if (ImpostazioniLavori.AggiornaDisegnoLavoro)
        ApriDisegnoLavoro();
}

void ControllaLavoroCorrente()
{
    if (const QString archivio = FileArchivioLavori(); !EsisteFile(archivio)) {
        MostraMessaggio(TraduciFormato("File %s non trovato !", archivio));
        RiuscitoOAvvisa(CreaTabellaDaStruttura(Struttura::Generale, archivio));
    }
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
