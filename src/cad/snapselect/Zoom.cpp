/*
 * Changes what part of the drawing is visible: zoom by a step, to the extents, to a window or back
 * to an earlier view, and pan. The immediate zooms suspend the running command, register an undo
 * operation, change the view and resume the command. Zoom window and pan do the same across two
 * points: their start functions suspend and prompt, and the steps registered at the end of the
 * file collect the points. A right click in either resumes the suspended command without changing
 * the view.
 */
#include "cad/snapselect/Zoom.h"

#include "cad/core/Agganci.h"
#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "cad/entities/Estensioni.h"
#include "cad/entities/Segni.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

/// The share of the extents that is left free, half of it on each side.
constexpr double MargineZoomEstensione = 0.04;
// Stands in for the extents when there are neither entities nor images to measure.
constexpr Rettangolo EstensioniPredefinite{{0, 0}, {1000, 1000}};

void RendiAnnullabile(Comando codice)
{
    // Callers do this just before they change the view, and not when a command starts, so a
    // cancelled window or pan registers nothing.
    RegistraOperazioneAnnulla(NuovaOperazione(codice));
}

void ZoomAlCentro(const QString& nome, bool avvicina)
{
    SospendiComando();
    RendiAnnullabile(Comando::ZoomFinestra);
    ScriviMessaggio(nome);
    SalvaVista();
    // The centre is the mean of two opposite corners: the origin of the view, and the world
    // position of the last pixel in screen row 0.
    ZoomAttorno((Vista.OrigineVista + SchermoAMondo({Vista.LarghezzaVista - 1, 0})) / 2, avvicina);
    RiprendiComando();
}

/// Brings `EstensioniDisegno` up to date unless they are `calcolate`; false when they are a single point.
bool PreparaEstensioni(bool tutto, bool calcolate, const QString& nomeZoom)
{
    // A reference to the shared extents: the default is written straight into them, and the final
    // test sees what the calculations below have stored.
    Rettangolo& pianta = Database.EstensioniDisegno.Pianta;
    // The hook is optional, hence the check before the call. A drawing that holds only images
    // doesn't count as empty.
    const bool conImmagini = Agganci.IngombroImmagini && !Agganci.IngombroImmagini(true).Vuoto();
    if (Database.ListaEntita.Conta() == 0 && !conImmagini) {
        ScriviMessaggio(TraduciFormato("Nessuna entità nel disegno. Valori di default per lo %s", nomeZoom));
        pianta = EstensioniPredefinite;
    } else if (tutto) {
        if (!calcolate)
            CalcolaEstensioneTotale();
    } else {
        CalcolaEstensioneVisibile();
    }
    // Extents reduced to one point would give a scale of zero. With images present this check is
    // skipped.
    return conImmagini || !QuasiZero(pianta.Max - pianta.Min);
}

void CentraNellaVista(const Rettangolo& pianta)
{
    const Punto2D vista(Vista.LarghezzaVista, Vista.AltezzaVista);
    // Sides of 100 become 104, which leaves 2 free at each end.
    const Punto2D lati = (pianta.Max - pianta.Min) * (1 + MargineZoomEstensione);
    // The larger ratio wins, so that both sides fit: 104 by 52 units on 800 by 600 pixels give
    // 0.13 and about 0.087, and 0.13 is used.
    const double scala = std::max(lati.X / vista.X, lati.Y / vista.Y);
    const Punto2D semidiagonale = vista * (scala / 2);
    // The window is set in any case, because it is the left operand. The code below runs only if
    // that succeeded and the scale exceeds the maximum, which then replaces it.
    if (!ImpostaVistaFinestra(pianta.Centro() - semidiagonale, pianta.Centro() + semidiagonale) ||
        scala <= ScalaVistaMassima)
        return;
    Vista.ScalaVista = ScalaVistaMassima;
    MostraMessaggio(TraduciStringa("Il disegno e' troppo esteso per poter effettuare lo zoom estensione! "
                                   "Lo zoom verra' impostato al massimo valore possibile"));
    CompletaMessaggio(": Disegno troppo esteso! Zoom massimo");
}

void AnnullaCambioVista()
{
    ScriviMessaggio("- Annullato -");
    RiprendiComando();
}

/// Keeps and echoes the first of two points. False for the second, which is only echoed.
bool PrendiPrimoPunto(const Punto3D& punto, const QString& richiestaSecondo)
{
    // A step above 0 means the anchor is already set, so this is the second point, and the caller
    // completes the command.
    if (StatoComando.Passo > 0) {
        ScriviCoordinate(punto);
        return false;
    }
    AvanzaDa(punto);
    ScriviPuntoERichiesta(punto, richiestaSecondo);
    return true;
}

void AccettaAngoloZoom(const Punto3D& punto)
{
    if (PrendiPrimoPunto(punto, RichiestaPunto("Inserire il secondo punto")))
        return;
    // The anchor still holds the first corner here, so the two points can be passed on as they
    // come.
    RendiAnnullabile(Comando::ZoomFinestra);
    ImpostaVistaFinestra(StatoComando.PuntoAncora.XY(), punto.XY());
    RiprendiComando();
}

void DisegnaRettangoloZoom(Tela& tela, Punto2D puntatore)
{
    // The rectangle needs a first corner, which exists only from step 1 on.
    if (StatoComando.Passo == 1 && !Impostazioni.SelezioneTrasparente)
        DisegnaRettangoloSelezione(tela, StatoComando.PuntoAncora.XY(), puntatore);
}

QString RichiestaPuntoInPianta(const QString& richiesta)
{
    return richiesta + (Impostazioni.OrdineCoordinate == OrdineAssi::NordEst ? " (n,e)" : " (e,n)");
}

void AccettaPuntoPan(const Punto3D& punto)
{
    // Pan works in plan: the point's own height is replaced by that of the UCS plane z = 0, in
    // world units, before it is echoed and kept as the anchor.
    const Punto3D inPianta = ConQuota(punto.XY(), ConvertiUcsZ(VersoUcs::AMondo, 0));
    if (PrendiPrimoPunto(inPianta, RichiestaPuntoInPianta(TraduciStringa("Inserire il secondo punto")))) {
        // Only the first point is marked on the drawing; the second moves the view at once.
        SegnaPunto(punto.XY());
        return;
    }
    RendiAnnullabile(Comando::Pan);
    SpostaVista(StatoComando.PuntoAncora.XY(), punto.XY());
    RiprendiComando();
}

} // namespace

void EseguiZoomEstensione(const OpzioniZoomEstensione& opzioni)
{
    const QString nome = opzioni.Tutto ? TraduciStringa("Zoom tutto") : TraduciStringa("Zoom estensione");
    // Comes before the running command is suspended, so the early return has nothing to resume.
    if (!PreparaEstensioni(opzioni.Tutto, opzioni.Calcolate, nome)) {
        ScriviMessaggio("Il disegno non ha estensione");
        return;
    }
    SospendiComando();
    if (opzioni.Annullabile)
        RendiAnnullabile(Comando::ZoomFinestra);
    // The view must be saved before `CentraNellaVista` replaces it.
    SalvaVista();
    ScriviMessaggio(nome);
    CentraNellaVista(Database.EstensioniDisegno.Pianta);
    RigeneraDisegno();
    RiprendiComando();
}

void ZoomEstensione()
{
    EseguiZoomEstensione({});
}

void ZoomTutto()
{
    EseguiZoomEstensione({.Tutto = true});
}

void ZoomIn()
{
    ZoomAlCentro(Frase("Zoom In"), true);
}

void ZoomOut()
{
    ZoomAlCentro(Frase("Zoom Out"), false);
}

void ZoomPrecedente()
{
    // Leaves before anything is suspended; with an empty history, `back()` below would be
    // undefined.
    if (Vista.StoriaZoom.empty()) {
        ScriviMessaggio("Nessuna vista memorizzata");
        return;
    }
    SospendiComando();
    RendiAnnullabile(Comando::RitornoVista);
    ScriviMessaggio("Zoom Precedente");
    Vista.Inquadra(Vista.StoriaZoom.back());
    // The entry is dropped once it has been shown, so repeated calls walk back through the history
    // one view at a time.
    Vista.StoriaZoom.pop_back();
    RiprendiComando();
}

void AvviaComandoZoomFinestra()
{
    SospendiComando();
    SalvaVista();
    ScriviMessaggio(RichiestaPunto("ZOOM FINESTRA: Inserire il primo punto"));
    // The command stays suspended from here on; `AccettaAngoloZoom` resumes it after the second
    // corner, `AnnullaCambioVista` on a right click.
    ProseguiCome(Comando::ZoomFinestra);
}

void AvviaComandoPan()
{
    SospendiComando();
    ScriviMessaggio(RichiestaPuntoInPianta(TraduciStringa("PAN: Inserire il primo punto")));
    ProseguiCome(Comando::Pan);
}

void RegistraComandiZoom()
{
    RegistraComando({Comando::ZoomFinestra, Frase("Zoom finestra"), AvviaComandoZoomFinestra});
    RegistraComando({Comando::ZoomIn, Frase("Zoom in"), ZoomIn});
    RegistraComando({Comando::ZoomOut, Frase("Zoom out"), ZoomOut});
    RegistraComando({Comando::ZoomEstensione, Frase("Zoom estensione"), ZoomEstensione});
    RegistraComando({Comando::ZoomTutto, Frase("Zoom tutto"), ZoomTutto});
    RegistraComando({Comando::ZoomPrecedente, Frase("Zoom precedente"), ZoomPrecedente});
    RegistraComando({Comando::Pan, Frase("Pan"), AvviaComandoPan});

    // Both commands use one handler for their two points, which tells them apart by the step. Zoom
    // window also gives clicks a handler of its own, which converts them with `PuntoCliccato` and
    // then follows the same path.
    RegistraPassi(
        Comando::ZoomFinestra,
        PassiConPunto(AccettaAngoloZoom, {.Clic = [](Punto2D clic) { AccettaAngoloZoom(PuntoCliccato(clic)); },
                                          .Elastico = DisegnaRettangoloZoom,
                                          .Destro = AnnullaCambioVista,
                                          .Cursore = Puntatore::Croce,
                                          .Finestra = true}));
    RegistraPassi(Comando::Pan,
                  PassiConPunto(AccettaPuntoPan, {.Elastico = DisegnaElasticoLinea, .Destro = AnnullaCambioVista}));
}

} // namespace korvine
