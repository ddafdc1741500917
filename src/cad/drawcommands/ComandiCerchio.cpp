// CERCHIO: by centre and radius, by centre and a point, or through three points.
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Curve.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Tratti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

// Two names for the same anchor point: the centre in the by-centre commands, the first point in
// the three-point one.
const Punto3D& Centro = StatoComando.PuntoAncora;
const Punto3D& Primo = StatoComando.PuntoAncora;
Punto3D& Secondo = StatoComando.PuntoCursore;

bool ConRaggio()
{
    return StatoComando.Codice == Comando::CerchioCentroRaggio;
}

QString PrimaRichiesta()
{
    return StatoComando.Codice == Comando::Cerchio3Punti ? RichiestaPunto("Inserire il primo punto")
                                                         : RichiestaPunto("Inserire il centro del cerchio");
}

void AvviaComandoCerchio(Comando codice)
{
    IniziaComando(codice);
    ScriviRichiesta("CERCHIO", PrimaRichiesta());
}

// Serves both by-centre commands, from click or keyboard. The second point creates the circle and
// returns to step 0, so that the next point is a new centre.
void AccettaPuntoCentro(const Punto3D& punto)
{
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        return ConfermaPunto(punto, ConRaggio() ? TraduciStringa("Inserire il raggio del cerchio")
                                                : RichiestaPunto("Inserire un punto sulla circonferenza"));
    }
    CreaEntitaCerchio(AttributiCorrenti(StatoComando.Operazione), Centro, punto);
    StatoComando.Passo = 0;
    if (!ConRaggio())
        return ConfermaPunto(punto, PrimaRichiesta());
    SegnaPunto(punto.XY());
    // The radius is echoed in UCS units, though the points are in the world.
    ConfermaValore(TestoCoordinata(DistanzaUcs(Centro.XY(), punto.XY())), PrimaRichiesta());
}

void ElaboraTastieraCerchioCentro(const QString& riga)
{
    if (StatoComando.Passo == 1 && ConRaggio()) {
        // A typed radius is in UCS units; it is converted and laid along X to give a world point.
        // If the UCS matches the world, centre (2, 3) and radius 4 give (6, 3).
        if (const auto raggio = RaggioDigitato(riga))
            AccettaPuntoCentro(Centro + Punto3D{.X = ConvertiUcsLunghezzaX(VersoUcs::AMondo, *raggio)});
    } else if (const auto punto = PuntoDigitato(riga)) {
        AccettaPuntoCentro(*punto);
    }
}

void DisegnaElasticoCerchioCentro(Tela& tela, Punto2D puntatore)
{
    if (StatoComando.Passo == 1)
        DisegnaCerchio(Elastico(tela), {Centro.XY(), CalcolaDistanza(Centro.XY(), puntatore)});
}

// A refused point falls through to the last branch, which leaves the step alone, so the same point
// is asked for again. A second point on top of the first is refused in this way.
void AccettaUnoDiTrePunti(const Punto3D& punto)
{
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        ConfermaPunto(punto, RichiestaPunto("Inserire il secondo punto"));
    } else if (StatoComando.Passo == 1 && !Coincidono(punto.XY(), Primo.XY())) {
        Secondo = punto;
        ++StatoComando.Passo;
        ConfermaPunto(punto, RichiestaPunto("Inserire il terzo punto"));
    } else if (StatoComando.Passo == 2 &&
               CreaCerchio3Punti(AttributiCorrenti(StatoComando.Operazione), Primo, Secondo, punto)) {
        StatoComando.Passo = 0;
        ConfermaPunto(punto, PrimaRichiesta());
    } else {
        // Also reached when CreaCerchio3Punti fails: creation is itself the test in the condition
        // above, so the step moves on only once the circle exists.
        ScriviMessaggio("Punto non valido - Reinserirlo");
    }
}

void DisegnaElasticoCerchio3Punti(Tela& tela, Punto2D puntatore)
{
    // Two fixed points are needed before the pointer can stand in for the third.
    if (StatoComando.Passo == 2)
        DisegnaCerchio3Punti(Elastico(tela), Primo.XY(), Secondo.XY(), puntatore);
}

void Registra(Comando codice, const char* nome, const char* ripresa, PassiComando passi)
{
    // The lambda holds its own copy of `codice`, since it is run after this function has returned.
    RegistraComando({.Id = codice, .Nome = nome, .Avvia = [=] { AvviaComandoCerchio(codice); }, .SoloSenzaUcs = true});
    passi.Ripresa = ripresa;
    RegistraPassi(codice, std::move(passi));
}

} // namespace

void RegistraComandiCerchio()
{
    // One set of handlers serves two commands; ConRaggio() tells them apart by the running
    // command's code.
    const PassiComando dalCentro = PassiConPunto(
        AccettaPuntoCentro, {.Tastiera = ElaboraTastieraCerchioCentro, .Elastico = DisegnaElasticoCerchioCentro},
        ConPerpendicolare::No);
    Registra(Comando::CerchioCentroRaggio, Frase("Disegna cerchio dato il centro ed il raggio"),
             Frase("Ripreso comando CERCHIO CENTRO-RAGGIO"), dalCentro);
    Registra(Comando::CerchioCentroPunto, Frase("Disegna cerchio dato il centro e un punto"),
             Frase("Ripreso comando CERCHIO CENTRO-PUNTO"), dalCentro);
    Registra(Comando::Cerchio3Punti, Frase("Disegna cerchio passante per 3 punti"),
             Frase("Ripreso comando CERCHIO 3 PUNTI"),
             PassiConPunto(AccettaUnoDiTrePunti, {.Elastico = DisegnaElasticoCerchio3Punti}, ConPerpendicolare::No));
}

} // namespace korvine
