// CREA PIVOT: from the centre and a point of the circle, through three points of it, or as copies of a radius.
#include "farm/fieldlayout/pivot/ComandiPivot.h"

#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Curve.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Tratti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "farm/fieldlayout/pivot/DisegnoPivot.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/fieldlayout/pivot/ui/FinGestionePivot.h"
#include "farm/fieldlayout/pivot/ui/FinPicchettaPivot.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "geometry/Archi.h"

#include <algorithm>

namespace korvine {
namespace {

// Other names for the points of the running command, not copies: Centro and Primo are the same
// anchor, so a command can use only one meaning of it at a time.
const Punto3D& Centro = StatoComando.PuntoAncora;
const Punto3D& Primo = StatoComando.PuntoAncora;
Punto3D& Secondo = StatoComando.PuntoCursore;

// Set by AvviaCopiaPivot, then read by each click and by the rubber band.
double RaggioCopie = 0;

/// The pivot layer becomes the current one, unless it is frozen, and the snap looks for nodes, ends and
/// intersections from now on.
void AvviaComandoPivot(Comando codice, const QString& richiesta)
{
    IniziaComando(codice);
    if (const int layer = AggiungiLayer({.Nome = LayerPivot, .ValoreColore = ColorePivot});
        !Database.ListaLayer[layer].Congelato())
        Database.LayerAttivo = layer;
    AggiornaVisibilitaEntita();
    // Replaces the whole mask, so the snaps chosen before are switched off, and nothing here puts
    // them back.
    Impostazioni.MascheraOsnap = OsnapNodo | OsnapFine | OsnapIntersezione;
    ScriviRichiesta("CREA PIVOT", richiesta);
}

/// Generated like the plan's, so that the manager's redrawing replaces it; but the command can take it back.
Attributi AttributiCerchio()
{
    Attributi attributi = AttributiCorrenti(StatoComando.Operazione);
    attributi.Marca = MarcaPlanimetria;
    return attributi;
}

// Called when the circle is already drawn: if the job cannot take the pivot, the error is shown
// and the circle stays. The automatic name makes AggiungiPivotLavoro choose the first free number.
void Memorizza(const Punto3D& centro, double raggio)
{
    if (const Esito esito = AggiungiPivotLavoro(NomePivotAutomatico, centro, raggio); !esito)
        MostraErrore(esito.Motivo());
}

void PuntoPivotCentro(const Punto3D& punto)
{
    // The first click is the centre. AvanzaDa has to leave it in the anchor and the step at 1, as
    // Centro and the rubber band count on both.
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        return ConfermaPunto(punto, RichiestaPunto("Inserire un punto sulla circonferenza"));
    }
    CreaEntitaCerchio(AttributiCerchio(), Centro, punto);
    // The radius is measured in plan, so a difference in height between the two clicks does not
    // lengthen it.
    Memorizza(Centro, CalcolaDistanza(Centro.XY(), punto.XY()));
    // Back to the first step, so that the next click starts another pivot without the command
    // being given again.
    StatoComando.Passo = 0;
    ConfermaPunto(punto, RichiestaPunto("Inserire il centro del pivot"));
}

void DisegnaElasticoPivotCentro(Tela& tela, Punto2D puntatore)
{
    if (StatoComando.Passo == 1)
        DisegnaCerchio(Elastico(tela), {Centro.XY(), CalcolaDistanza(Centro.XY(), puntatore)});
}

/// Three points make a circle unless they lie on one line, within the tolerance taken relative to their spread;
/// typed round figures often share an east or a north, and that is no fault.
bool TerzoPuntoValido(Punto2D terzo)
{
    const Punto2D u = Secondo.XY() - Primo.XY();
    const Punto2D v = terzo - Primo.XY();
    // For (0, 0), (100, 0) and (50, 1) the longest side is 100 and the cross product 100, so the
    // height is 1, weighed against the tolerance times 100. If all three points coincide this is
    // 0, and the test below stops before dividing by it.
    const double ampiezza = std::max({Lunghezza(u), Lunghezza(v), CalcolaDistanza(Secondo.XY(), terzo)});
    // Twice the triangle's area over its longest side is its least height.
    return ampiezza > 0 && std::abs(ProdottoVettoriale(u, v)) / ampiezza > TolleranzaGeometrica * ampiezza;
}

void PuntoPivotTrePunti(const Punto3D& punto)
{
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        return ConfermaPunto(punto, RichiestaPunto("Inserire il secondo punto"));
    }
    // A second point on top of the first falls through to the refusal below, because the step is
    // not yet 2. The step stays at 1 and the second point is asked for again.
    if (StatoComando.Passo == 1 && !QuasiZero(punto.XY() - Primo.XY())) {
        Secondo = punto;
        // Advanced by hand and not through AvanzaDa, since the anchor must go on holding the first
        // point.
        ++StatoComando.Passo;
        return ConfermaPunto(punto, RichiestaPunto("Inserire il terzo punto"));
    }
    const auto cerchio = StatoComando.Passo == 2 && TerzoPuntoValido(punto.XY())
                             ? CalcolaCerchio3Punti(Primo.XY(), Secondo.XY(), punto.XY())
                             : std::nullopt;
    // Neither the step nor the earlier points have changed, so only the refused point has to be
    // given again.
    if (!cerchio)
        return ScriviMessaggio("Punto non valido - Reinserirlo");
    CreaCerchio3Punti(AttributiCerchio(), Primo, Secondo, punto);
    // The centre takes the height of the first point, as the circle is found in plan alone.
    // Secondo serves for the radius as well as either of the others would.
    Memorizza(ConQuota(cerchio->Centro, Primo.Z), CalcolaDistanza(cerchio->Centro, Secondo.XY()));
    StatoComando.Passo = 0;
    ConfermaPunto(punto, RichiestaPunto("Inserire il primo punto"));
}

void DisegnaElasticoPivotTrePunti(Tela& tela, Punto2D puntatore)
{
    if (StatoComando.Passo == 2)
        DisegnaCerchio3Punti(Elastico(tela), Primo.XY(), Secondo.XY(), puntatore);
}

// Adds to the drawing and to the manager's list, but does not write to the job file as the other
// two commands do through Memorizza.
void PuntoDuplicaPivot(const Punto3D& centro)
{
    if (!GestioneAperta.Lista)
        return AnnullaComandoCorrente();
    CreaEntitaCerchioRaggio(AttributiCerchio(), centro, RaggioCopie);
    CPivot& lista = GestioneAperta.Lista();
    // The name is looked for in the list as it stands before the addition. With 1 and 3 taken, the
    // first copy becomes 2 and the next one 4.
    AggiungiPivot(lista, {.Nome = NomePivotLibero(lista), .Centro = centro, .Raggio = RaggioCopie});
    // Here the step counts the copies made, which is how TerminaCopia knows whether there are any.
    ++StatoComando.Passo;
    GestioneAperta.Aggiornata();
    ScriviPuntoERichiesta(centro, TraduciStringa("Inserire il centro. Tasto destro mouse per terminare"));
}

void DisegnaElasticoDuplicaPivot(Tela& tela, Punto2D puntatore)
{
    // Needs no test of the step: the radius is known from the start, so the circle follows the
    // pointer before the first click too.
    DisegnaCerchio(Elastico(tela), {puntatore, RaggioCopie});
}

void TerminaCopia()
{
    // With no copy made there is nothing to conclude, so the command is cancelled; otherwise it
    // ends normally and the copies stay.
    if (StatoComando.Passo == 0)
        return AnnullaComandoCorrente();
    ScriviMessaggio("- Operazione terminata -");
    ConcludiComando();
}

} // namespace

void AvviaCopiaPivot(double raggio)
{
    // Set before the command starts, so that the rubber band never shows the radius of an earlier
    // run.
    RaggioCopie = raggio;
    AvviaComandoPivot(Comando::DuplicaPivot, TraduciStringa("Inserire il centro. Tasto destro mouse per terminare"));
}

void RegistraComandiPivot()
{
    RegistraComando({Comando::PivotCentroPunto, Frase("Crea pivot da centro e raggio"), [] {
                         AvviaComandoPivot(Comando::PivotCentroPunto, RichiestaPunto("Inserire il centro del cerchio"));
                     }});
    RegistraPassi(Comando::PivotCentroPunto,
                  PassiConPunto(PuntoPivotCentro, {.Elastico = DisegnaElasticoPivotCentro}, ConPerpendicolare::No));
    RegistraComando({Comando::Pivot3Punti, Frase("Crea pivot da 3 punti"),
                     [] { AvviaComandoPivot(Comando::Pivot3Punti, RichiestaPunto("Inserire il primo punto")); }});
    RegistraPassi(Comando::Pivot3Punti,
                  PassiConPunto(PuntoPivotTrePunti, {.Elastico = DisegnaElasticoPivotTrePunti}, ConPerpendicolare::No));
    // Only the steps are registered: this command needs a radius, so it starts through
    // AvviaCopiaPivot.
    RegistraPassi(Comando::DuplicaPivot,
                  PassiConPunto(PuntoDuplicaPivot, {.Elastico = DisegnaElasticoDuplicaPivot, .Destro = TerminaCopia},
                                ConPerpendicolare::No));

    RegistraAzione("GestionePivot", MostraGestionePivot);
    RegistraAzione("CreaPicchettamento", MostraPicchettaPivot);
    RegistraAzione("EliminaPicchettamento", [] { EliminaPuntiPicchettoPivot(false); });
    Agganci.DisegnaPivot = DisegnaPivot;
}

} // namespace korvine
