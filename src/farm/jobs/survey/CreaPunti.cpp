// CREA PUNTO and CREA PUNTI SU POLILINEE: job points at picked places and on vertices.
#include "cad/core/Azioni.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Selezione.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ComandiPunti.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "farm/jobs/survey/ui/FinPunto.h"

namespace korvine {
namespace {

// Both commands store their settings here when they start, because the clicks and the confirmation
// that use them arrive later through callbacks. NomePuntoCorrente moves on after each saved point
// of a repeating CREA PUNTO.
ParametriCreaPunto Parametri;
// Set only after a successful save, so a run that stored nothing asks for no new plan when it
// ends.
bool PuntiAggiunti = false;

/// Adds the point to the batch, and gives it under the name that it has in the job.
VerticeLavoro Aggiungi(LottoPunti& lotto, const QString& nome, Punto3D posizione)
{
    // Without QuotaDaOsnap the fixed height replaces whatever Z came with the position, for the
    // stored point and the returned vertex alike.
    if (!Parametri.QuotaDaOsnap)
        posizione.Z = Parametri.QuotaPunto;
    const NuovoPunto nuovo{nome, Parametri.DescrizionePunto, Parametri.NotaPunto, posizione};
    // The name comes from the batch, not from the request: where a point already lies, it is that
    // point's name, and segments and labels must use it.
    return {lotto.AggiungiPunto(nuovo).Nome, posizione};
}

/// In red with its name, until the next plan shows it properly.
void MostraPunto(const VerticeLavoro& punto)
{
    const Attributi attributi{.Layer = Database.LayerAttivo, .Tinta = ColoreRgb(255, 0, 0), .Marca = MarcaPlanimetria};
    CreaEntitaPunto(attributi, punto.Posizione);
    // The label stands clear of the marker: a point at (10, 20) has its text at (10.5, 20.5), at
    // height 0.
    CreaEntitaTesto(attributi, {.Testo = punto.Nome,
                                .Stile = Database.StileTestoCorrente,
                                .Punto = ConQuota(punto.XY() + Punto2D{0.5, 0.5}, 0),
                                .Altezza = 1.5});
}

void ChiediPunto()
{
    ScriviMessaggio(RichiestaPunto(TraduciFormato("CREA PUNTO: Inserire il Punto %s", Parametri.NomePuntoCorrente)));
}

// Opens a new batch for each point and saves it before drawing, so a marker appears only for a
// stored point. After a failure the name does not advance and the command is not concluded here,
// so the same name serves the next attempt.
void AccettaPunto(const Punto3D& posizione)
{
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!RiuscitoOAvvisa(lotto))
        return;
    const VerticeLavoro punto = Aggiungi(*lotto, Parametri.NomePuntoCorrente, posizione);
    if (!RiuscitoOAvvisa(lotto->Salva()))
        return;
    MostraPunto(punto);
    ScriviCoordinate(punto.Posizione);
    PuntiAggiunti = true;

    if (!Parametri.RipetiPunto)
        return ConcludiComando();
    // The batch still knows the point just saved, so the table need not be read again. The name is
    // the lowest free one, not the successor of the last: with P1 to P3 in use and P7 typed in the
    // form, P4 follows.
    Parametri.NomePuntoCorrente = lotto->NuovoNomePunto(Parametri.PrefissoPunto, Parametri.SuffissoPunto);
    ChiediPunto();
}

void ElaboraClicCreaPunto(Punto2D clic)
{
    AccettaPunto(ApplicaOsnap(0, clic));
}

void ElaboraTastieraCreaPunto(const QString& riga)
{
    // A line that is not a point is ignored. Snapping may move X and Y, but the typed Z is put
    // back over the snapped one; Aggiungi still replaces it unless QuotaDaOsnap is set.
    if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
        AccettaPunto(ConQuota(ApplicaOsnap(0, punto->XY()).XY(), punto->Z));
}

void TerminaCreaPunto()
{
    AnnullaComandoCorrente();
    // The plan is asked for once, at the end, rather than after each point.
    if (PuntiAggiunti)
        ChiediPlanimetriaNuoviPunti();
}

/// Appends to `creati` a point for each vertex but one that returns to the first.
void AggiungiVertici(LottoPunti& lotto, const Entita& polilinea, std::vector<VerticeLavoro>& creati)
{
    // Kept to recognise the closing vertex. A square drawn A, B, C, D, A gives four points and,
    // with InserisciContorniVincoli, the four segments AB, BC, CD and DA.
    std::optional<VerticeLavoro> primo;
    VerticeLavoro precedente;
    for (const InfoEntita& vertice : polilinea.Seguito()) {
        const Punto2D posto = vertice.P1.XY();
        // The comparison is exact and in plan only, so a vertex back at the first place with
        // another height also closes the shape.
        const bool chiude = primo && primo->XY() == posto;
        if (!chiude)
            creati.push_back(
                Aggiungi(lotto, lotto.NomePuntoInCoordinate(Parametri.PrefissoPunto, Parametri.SuffissoPunto, posto),
                         Impostazioni.OsnapQuotaReale ? vertice.P1 : PuntoCliccato(posto)));
        // The closing vertex takes the first one's name and position, so the last segment ends on
        // the same point that the first began from.
        const VerticeLavoro corrente = chiude ? *primo : creati.back();
        if (!primo)
            primo = corrente;
        else if (Parametri.InserisciContorniVincoli)
            lotto.AggiungiSegmentoContorno({precedente, corrente, Parametri.Tipo, Parametri.CampoQuotaPunto},
                                           Parametri.TutteLeQuote);
        precedente = corrente;
    }
}

// One batch serves all the selected polylines: each sees the points of those before it, shared
// vertices give one point, and everything is written by one save. Nothing is drawn and 0 is
// returned if that save fails.
int CreaPuntiSuPolilineeSelezionate()
{
    const Clessidra clessidra;
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!RiuscitoOAvvisa(lotto))
        return 0;
    std::vector<VerticeLavoro> creati;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Polilinea && entita->Selezionata())
            AggiungiVertici(*lotto, entita, creati);
    // The save below then has nothing queued and leaves the tables alone.
    if (creati.empty())
        MostraMessaggio(TraduciStringa("ATTENZIONE: le entita' selezionate non sono polilinee!"));
    if (!RiuscitoOAvvisa(lotto->Salva()))
        return 0;
    std::ranges::for_each(creati, MostraPunto);
    return static_cast<int>(creati.size());
}

void ConfermaPolilinee()
{
    ScriviMessaggio(TraduciFormato("CREA PUNTI SU POLILINEE: %s entita' selezionate", Database.ContatoreSelezionati));
    const int aggiunti = CreaPuntiSuPolilineeSelezionate();
    // Must follow the creation of the points, which finds its polylines by their selection flag.
    DeselezionaTutto();
    ScriviMessaggio(TraduciFormato("CREA PUNTI SU POLILINEE: %s punti aggiunti", aggiunti));
}

} // namespace

void AvviaComandoCreaPunto(const ParametriCreaPunto& parametri)
{
    IniziaComando(Comando::CreaPuntoLavoro);
    Parametri = parametri;
    // Cleared for each run, or points from an earlier one would make this run ask for a plan.
    PuntiAggiunti = false;
    // Adds these two snaps to those the user has on; it switches none off.
    Impostazioni.MascheraOsnap |= OsnapNodo | OsnapFine;
    DeselezionaTutto();
    ChiediPunto();
}

void AvviaComandoCreaPuntiSuPolilinee(const ParametriCreaPunto& parametri)
{
    // Must be in place before the selection is confirmed, since ConfermaPolilinee receives no
    // arguments.
    Parametri = parametri;
    SelezionaPoiAgisci(Comando::CreaPuntiSuPolilinee, Frase("CREA PUNTI SU POLILINEE: Selezionare le polilinee"));
}

void RegistraComandiCreaPunti()
{
    // The actions only open the form; the form starts the command once it is accepted.
    RegistraAzione("PUNTODAGRAFICA1", [] { MostraCreaPunto(ModoCreaPunto::DaGrafica); });
    RegistraAzione("PUNTISUPOLILINEA2", [] { MostraCreaPunto(ModoCreaPunto::SuPolilinee); });
    RegistraPassi(Comando::CreaPuntoLavoro,
                  {.Clic = ElaboraClicCreaPunto, .Tastiera = ElaboraTastieraCreaPunto, .Destro = TerminaCreaPunto});

    PassiComando selezione = PassiDiSelezione(ConfermaPolilinee, SelezioneVuota::AccettataColDestro);
    selezione.Esc = AnnullaComandoCorrente; // what is written to the job cannot be undone
    RegistraPassi(Comando::CreaPuntiSuPolilinee, std::move(selezione));
}

} // namespace korvine
