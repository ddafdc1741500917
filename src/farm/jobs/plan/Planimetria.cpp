#include "farm/jobs/plan/Planimetria.h"

#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/Creazione.h"
#include "cad/snapselect/Zoom.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/PuntiPlanimetria.h"
#include "farm/jobs/plan/ui/FinDisegnaPlanimetria.h"

#include <utility>

namespace korvine {
namespace {

constexpr const char* Sezione = "DISEGNAPLANIMETRIA";

bool ModificatoDallUtente = false;

/// Nothing, after a message, when the one field that is asked for does not exist.
std::optional<QStringList> CampiDaDisegnare(const ImpostazioniPlanimetria& impostazioni)
{
    if (!impostazioni.UnSoloRilievo)
        return ElencaCampiQuota();
    const QString campo = CampoQuotaDaDescrizione(Lavoro.LavoroCorrente, impostazioni.UltimoStrato);
    if (!campo.isEmpty())
        return QStringList{campo};
    MostraMessaggio(TraduciFormato("ATTENZIONE: Impossibile trovare il rilievo %s!", impostazioni.UltimoStrato));
    return std::nullopt;
}

bool ConfermaQuotaZero()
{
    return MostraMessaggioDomanda(TraduciStringa("Attenzione: si e' scelto di disegnare i punti a quota zero.\n"
                                                 "Questo puo' creare problemi nei vari editor grafici.\n"
                                                 "Non utilizzare la funzione AGGIORNA DA GRAFICA\n"
                                                 "su questo disegno in quanto tutte le quote saranno perse!\n"
                                                 "Continuare l'operazione?")) == Risposta::Si;
}

/// False when the user keeps their drawing.
bool PreparaDisegno(DestinazionePlanimetria destinazione)
{
    if (destinazione == DestinazionePlanimetria::NuovoDisegno)
        return NuovoDisegnoPlanimetria();
    AnnullaComandoCorrente();
    if (destinazione == DestinazionePlanimetria::Sovrapponi)
        EliminaEntitaMarcate(MarcaPlanimetria);
    // The contour editor's lines show its copy, which may be of another job and is not stored until its Ok: a plan
    // saved with them would keep, as lines of its own, an outline that the job does not have.
    EliminaEntitaMarcate(MarcaEditorContorni);
    return true;
}

void DisegnaESalva(const OpzioniPuntiPlanimetria& opzioni, const TabellePlanimetria& tabelle)
{
    const Clessidra clessidra;
    Database.DisegnoModificato = true; // until it has really been saved
    {
        // The zoom below measures the whole drawing.
        const EstensioniSospese sospese;
        DisegnaPuntiPlanimetria(opzioni, tabelle);
        if (Agganci.DisegnaPivot)
            Agganci.DisegnaPivot();
    }
    AggiornaVisibilitaEntita();
    AggiornaStatoOggetti();
    EseguiZoomEstensione({.Annullabile = false, .Tutto = true});

    Database.NomeDisegnoCorrente = FilePlanimetria(Lavoro.LavoroCorrente);
    SalvaDisegno();
}

/// The new segments, the outline's measures and the plan that shows them go together.
void CreaContorni()
{
    if (ContorniDelLavoro().Conta() > 0 &&
        MostraMessaggioDomanda(TraduciStringa("Continuando verranno eliminati i contorni esistenti\n"
                                              "Continuare con la creazione automatica dei contorni?")) != Risposta::Si)
        return;
    RiuscitoOAvvisa(ModificaConPlanimetria({FileLavoro(FileDi::Contorni)}, []() -> Esito {
        if (!CreaContornoDaPunti(false, ChiusuraContorno::ComePrima))
            return Errore(TraduciStringa("I contorni non sono stati creati: il lavoro resta com'era"));
        const auto segmenti = ContorniDelLavoro().Leggi();
        return segmenti ? ScriviSuperficiLavoro(*segmenti) : Esito(segmenti);
    }));
}

/// What a change that ends with the plan holds: the current job's files, the jobs archive, the plan's drawing and the
/// program's settings.
QStringList FileConPlanimetria()
{
    QStringList file;
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo);
    return file << FileArchivioLavori() << FilePlanimetria(Lavoro.LavoroCorrente) << IniProgramma().Percorso();
}

void EliminaTuttiIDati()
{
    if (CancellaDatiLavoro(true))
        DisegnaPlanimetria();
}

} // namespace

EsitoPlanimetria DisegnaPlanimetria(const RichiestaPlanimetria& richiesta)
{
    if (!Lavoro.Impostato()) {
        MostraErrore(DidascaliaLavoro());
        return EsitoPlanimetria::Fermata;
    }
    // A damaged table stops the plan before the drawing, or the plan saved last, is lost.
    const Risultato<TabellePlanimetria> tabelle = LeggiTabellePlanimetria(richiesta.Punti);
    if (!RiuscitoOAvvisa(tabelle))
        return EsitoPlanimetria::Fermata;

    ImpostazioniPlanimetria impostazioni = LeggiImpostazioniPlanimetria();
    if (!richiesta.ConDialogo)
        impostazioni.UltimoStrato = NomeCampoQuota(1);
    else if (!MostraFinDisegnaPlanimetria(impostazioni))
        return EsitoPlanimetria::Annullata;

    const std::optional<QStringList> campi = CampiDaDisegnare(impostazioni);
    if (!campi || (impostazioni.DisPuntiQuotaZero && !ConfermaQuotaZero()) ||
        !PreparaDisegno(impostazioni.Destinazione)) {
        // What the dialog confirmed stays, as its Ok left it.
        if (richiesta.ConDialogo)
            RiuscitoOAvvisa(SalvaImpostazioniPlanimetria(impostazioni));
        return EsitoPlanimetria::Fermata;
    }
    // The job's areas brought up to date, the settings that the dialog confirmed and the plan that they draw: one
    // change, so that a kill leaves them all as they were or all new, and no copy of the plan beside it.
    bool nonSalvata = false;
    const Esito fatto = TuttoONiente(FileConPlanimetria(), [&]() -> Esito {
        if (!LavoroDaGuida())
            AggiornaSuperficiLavoro();
        if (richiesta.ConDialogo)
            if (Esito salvate = SalvaImpostazioniPlanimetria(impostazioni); !salvate)
                return salvate;
        DisegnaESalva({.CampiQuota = *campi,
                       .Scala = impostazioni.ScalaTesti,
                       .ContorniVincoli = richiesta.Livello == LivelloPlanimetria::Segmenti,
                       .ContornoLimiti = richiesta.Livello == LivelloPlanimetria::Anelli,
                       .QuotaSconosciuta = impostazioni.DisQuotaScon,
                       .QuotaZero = impostazioni.DisPuntiQuotaZero},
                      *tabelle);
        // Its save said why it failed.
        nonSalvata = Database.DisegnoModificato;
        return nonSalvata ? Errore(TraduciStringa("La planimetria non è stata salvata: il lavoro è rimasto com'era"))
                          : Esito();
    });
    if (!fatto && !nonSalvata) {
        MostraErrore(fatto.Motivo());
        return EsitoPlanimetria::Fermata;
    }
    return EsitoPlanimetria::Disegnata;
}

QString FilePlanimetria(const QString& lavoro)
{
    return CartellaDisegniLavoro() + "CT_" + lavoro + ".dxf";
}

Esito ModificaConPlanimetria(const QStringList& altri, const std::function<Esito()>& modifica,
                             ModificheDisegno modifiche)
{
    QStringList file = altri + FileConPlanimetria();
    file.removeDuplicates();
    return TuttoONiente(file, [&]() -> Esito {
        if (const Esito esito = modifica(); !esito)
            return esito;
        // Its save said why it failed. The user may keep their drawing: the plan's file then stays as it was.
        const EsitoPlanimetria disegnata =
            modifiche == ModificheDisegno::AllAvvio ? DisegnaPlanimetriaDopoComando() : DisegnaPlanimetria();
        if (disegnata == EsitoPlanimetria::Disegnata && Database.DisegnoModificato)
            return Errore(TraduciStringa("La planimetria non è stata salvata: il lavoro è rimasto com'era"));
        return {};
    });
}

bool NuovoDisegnoPlanimetria()
{
    const bool diverso = std::exchange(Database.DiversoDalFile, false);
    if (CaricaPrototipo(ModoPrototipo::Prototipo1))
        return true;
    Database.DiversoDalFile |= diverso;
    return false;
}

void ChiediPlanimetriaNuoviPunti()
{
    if (MostraMessaggioDomanda(TraduciStringa("Visualizzare la planimetria con i nuovi punti?")) == Risposta::Si)
        DisegnaPlanimetria({.ConDialogo = true});
}

void RicordaModificheUtente()
{
    ModificatoDallUtente = Database.DisegnoModificato;
}

EsitoPlanimetria DisegnaPlanimetriaDopoComando()
{
    Database.DisegnoModificato = ModificatoDallUtente;
    return DisegnaPlanimetria();
}

ImpostazioniPlanimetria LeggiImpostazioniPlanimetria()
{
    const FileIni ini = IniProgramma();
    const ImpostazioniPlanimetria predefinite;
    // The dialog offers its list of scales; the default, which it lacks, is kept as well.
    const int scala = LeggiNelIntervallo(ini, Sezione, "ScalaTesti", predefinite.ScalaTesti, Interi(1));
    return {.DisQuotaScon = ini.LeggiBooleano(Sezione, "DisQuotaScon"),
            .DisPuntiQuotaZero = ini.LeggiBooleano(Sezione, "DisPuntiQuotaZero"),
            .ScalaTesti = ScaleTestiPlanimetria.contains(scala) ? scala : predefinite.ScalaTesti,
            .UnSoloRilievo = LeggiNelIntervallo(ini, Sezione, "TuttiStrati", 0, Limiti::Scelta) == 1,
            .UltimoStrato = ini.LeggiTesto(Sezione, "UltimoStrato"),
            .Layer = LeggiNelIntervallo(ini, Sezione, "Layer", predefinite.Layer, Interi(0)),
            .Destinazione = LeggiNelIntervallo(ini, Sezione, "NuovoDisegno", predefinite.Destinazione, Limiti::Scelta)};
}

Esito SalvaImpostazioniPlanimetria(const ImpostazioniPlanimetria& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviBooleano(Sezione, "DisQuotaScon", impostazioni.DisQuotaScon);
        ini.ScriviBooleano(Sezione, "DisPuntiQuotaZero", impostazioni.DisPuntiQuotaZero);
        ini.ScriviIntero(Sezione, "ScalaTesti", impostazioni.ScalaTesti);
        ini.ScriviIntero(Sezione, "TuttiStrati", impostazioni.UnSoloRilievo ? 1 : 0);
        ini.ScriviIntero(Sezione, "Layer", impostazioni.Layer);
        ini.ScriviIntero(Sezione, "NuovoDisegno", static_cast<int>(impostazioni.Destinazione));
        ini.ScriviTesto(Sezione, "UltimoStrato", impostazioni.UltimoStrato);
    });
}

void RegistraComandiPlanimetria()
{
    const auto conDialogo = [](LivelloPlanimetria livello) {
        return [livello] { DisegnaPlanimetria({.ConDialogo = true, .Livello = livello}); };
    };
    RegistraComando({Comando::DisegnaPlanimetria, Frase("Disegna singola"), conDialogo(LivelloPlanimetria::Punti),
                     GruppoComandi::Planimetrie});
    RegistraComando({Comando::DisegnaContorni, Frase("Disegna contorni e vincoli"),
                     conDialogo(LivelloPlanimetria::Segmenti), GruppoComandi::Contorni});
    RegistraAzione("DisegnaPuntiCont", conDialogo(LivelloPlanimetria::Segmenti));
    RegistraAzione("CREACONTORNI1", CreaContorni);
    RegistraAzione("DELETEALLDATA1", EliminaTuttiIDati);
}

} // namespace korvine
