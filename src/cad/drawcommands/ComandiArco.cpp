// ARCO: by centre, radius and two angles, or by start point, centre and end point.
#include "cad/core/Comandi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Curve.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Tratti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

// Steps of the two commands that begin at the centre. Their order matters, as the keyboard handler
// takes everything from AllInizio on as an angle. The third command counts its own steps, 0 to 2.
enum PassoDalCentro { AlCentro, AlRaggio, AllInizio, AllaFine };

Punto3D& Centro = StatoComando.PuntoAncora;
Punto3D& SulCerchio = StatoComando.PuntoCursore;
Punto3D& Inizio = StatoComando.PuntoTerzo; ///< Only its direction from the centre counts.

bool ConRaggio()
{
    return StatoComando.Codice == Comando::ArcoCentroRaggio;
}

QString PrimaRichiesta()
{
    return StatoComando.Codice == Comando::Arco3Punti ? RichiestaPunto("Inserire il punto iniziale")
                                                      : RichiestaPunto("Inserire il centro dell'arco");
}

void AvviaComandoArco(Comando codice)
{
    IniziaComando(codice);
    ScriviRichiesta("ARCO", PrimaRichiesta());
}

// The circle is taken in plan: centre (0, 0) and point (3, 4) give radius 5 whatever their Z.
Cerchio CerchioPer(Punto2D punto)
{
    return {Centro.XY(), CalcolaDistanza(Centro.XY(), punto)};
}

/// The ends in counter-clockwise order, for an arc that runs from `Inizio` to `fine` the way the user's angles grow.
Segmento Estremi(Punto2D fine)
{
    // Angles a whole turn apart make a whole turn, however they were rounded.
    if (std::abs(std::remainder(CalcolaAngolo(Centro.XY(), fine) - CalcolaAngolo(Centro.XY(), Inizio.XY()),
                                AngoloGiro)) < TolleranzaGeometrica)
        fine = Inizio.XY();
    // With Inizio at 0 degrees and fine at 90, the plain case runs counter-clockwise over 90
    // degrees. With SensoAngoli at 1 the ends swap, and counter-clockwise from 90 back to 0 covers
    // the 270 degrees of a clockwise sweep.
    return Impostazioni.Angoli.SensoAngoli == 1 ? Segmento{fine, Inizio.XY()} : Segmento{Inizio.XY(), fine};
}

// Going back to step 0 keeps the command running: the next point starts another arc.
void CompletaArco(Punto2D fine)
{
    const auto [da, a] = Estremi(fine);
    CreaEntitaArco(AttributiCorrenti(StatoComando.Operazione), Centro, SulCerchio.XY(), da, a);
    StatoComando.Passo = 0;
}

void DisegnaArcoElastico(Tela& tela, Punto2D fine)
{
    const auto [da, a] = Estremi(fine);
    const auto [centro, raggio] = CerchioPer(SulCerchio.XY());
    // Estremi makes the ends identical for a whole turn, so an exact comparison is enough; nothing
    // is drawn then.
    if (da != a)
        DisegnaArco(Elastico(tela), {centro, raggio, CalcolaAngolo(centro, da), CalcolaAngolo(centro, a)});
}

// Both by-centre commands keep the radius as a point on the circle and differ only in the echo:
// one shows the point, the other the radius measured from it.
void AccettaRaggio(const Punto3D& punto)
{
    SulCerchio = punto;
    StatoComando.Passo = AllInizio;
    const QString richiesta = TraduciStringa("Inserire l'angolo di partenza");
    if (!ConRaggio())
        return ConfermaPunto(punto, richiesta);
    SegnaPunto(punto.XY());
    ConfermaValore(TestoCoordinata(CerchioPer(punto.XY()).Raggio), richiesta);
}

// Serves clicks and typed angles alike: `angolo` is what gets echoed, `punto` what fixes the
// direction. The first call stores the start, the second makes the arc.
void AccettaAngolo(const AngoloImmesso& angolo, Punto2D punto)
{
    if (StatoComando.Passo == AllInizio) {
        Inizio = ConQuota(punto, Centro.Z);
        StatoComando.Passo = AllaFine;
        ConfermaValore(angolo.Testo(), TraduciStringa("Inserire l'angolo finale"));
    } else {
        CompletaArco(punto);
        ConfermaValore(angolo.Testo(), PrimaRichiesta());
    }
    SegnaPunto(punto);
}

void AccettaPuntoCentro(const Punto3D& punto)
{
    if (StatoComando.Passo == AlCentro) {
        AvanzaDa(punto);
        ConfermaPunto(punto, ConRaggio() ? TraduciStringa("Inserire il raggio dell'arco")
                                         : RichiestaPunto("Inserire un punto sulla circonferenza"));
    } else if (StatoComando.Passo == AlRaggio) {
        AccettaRaggio(punto);
    } else {
        AccettaAngolo(AngoloIndicato(Centro.XY(), punto.XY()), punto.XY());
    }
}

void ElaboraTastieraArcoCentro(const QString& riga)
{
    if (StatoComando.Passo >= AllInizio) {
        // A typed angle becomes the point of the circle at that world angle, so it joins the path
        // of a click. Input that gives no value leaves the step as it is.
        if (const auto angolo = AngoloDigitato(riga))
            AccettaAngolo(*angolo, CerchioPer(SulCerchio.XY()).PuntoA(angolo->Mondo));
    } else if (StatoComando.Passo == AlRaggio && ConRaggio()) {
        // The radius is laid along X from the centre: centre (10, 20) and 5 give the circle point
        // (15, 20).
        if (const auto raggio = RaggioDigitato(riga))
            AccettaRaggio(Centro + Punto3D{.X = *raggio});
    } else if (const auto punto = PuntoDigitato(riga)) {
        AccettaPuntoCentro(*punto);
    }
}

void DisegnaElasticoArcoCentro(Tela& tela, Punto2D puntatore)
{
    switch (StatoComando.Passo) {
    case AlRaggio: return DisegnaCerchio(Elastico(tela), CerchioPer(puntatore));
    case AllInizio: return DisegnaCerchio(Elastico(tela), CerchioPer(SulCerchio.XY()));
    case AllaFine: return DisegnaArcoElastico(tela, puntatore);
    }
}

void AccettaUnoDiTrePunti(const Punto3D& punto)
{
    // The step goes up before the case runs, so the reset to 0 in CompletaArco survives: at the
    // end point it goes 2, 3, 0.
    switch (StatoComando.Passo++) {
    // The start point also sets the radius, once the centre is known; the end point gives only a
    // direction. With start (5, 0), centre (0, 0) and end (0, 9) the radius stays 5.
    case 0: Inizio = SulCerchio = punto; return ConfermaPunto(punto, RichiestaPunto("Inserire il centro dell'arco"));
    case 1: Centro = punto; return ConfermaPunto(punto, RichiestaPunto("Inserire il punto finale"));
    default: CompletaArco(punto.XY()); return ConfermaPunto(punto, PrimaRichiesta());
    }
}

void DisegnaElasticoArco3Punti(Tela& tela, Punto2D puntatore)
{
    if (StatoComando.Passo == 2)
        DisegnaArcoElastico(tela, puntatore);
}

// `passi` comes by value because two commands are given the same set and each needs its own resume
// message.
void Registra(Comando codice, const char* nome, const char* ripresa, PassiComando passi)
{
    RegistraComando({.Id = codice, .Nome = nome, .Avvia = [=] { AvviaComandoArco(codice); }, .SoloSenzaUcs = true});
    passi.Ripresa = ripresa;
    RegistraPassi(codice, std::move(passi));
}

} // namespace

void RegistraComandiArco()
{
    const PassiComando dalCentro = PassiConPunto(
        AccettaPuntoCentro, {.Tastiera = ElaboraTastieraArcoCentro, .Elastico = DisegnaElasticoArcoCentro},
        ConPerpendicolare::No);
    Registra(Comando::ArcoCentroRaggio, Frase("Disegna arco dato il centro ed il raggio"),
             Frase("Ripreso comando ARCO CENTRO-RAGGIO-ANG.INIZ.-ANG.FIN."), dalCentro);
    Registra(Comando::ArcoCentroPunto, Frase("Disegna arco dato il centro e un punto"),
             Frase("Ripreso comando ARCO CENTRO-PUNTO-ANG.INIZ.-ANG.FIN."), dalCentro);
    Registra(Comando::Arco3Punti, Frase("Disegna arco passante per 3 punti"),
             Frase("Ripreso comando ARCO PUNTO INIZ.-CENTRO-PUNTO FIN."),
             PassiConPunto(AccettaUnoDiTrePunti, {.Elastico = DisegnaElasticoArco3Punti}, ConPerpendicolare::No));
}

} // namespace korvine
