// ELLISSE: a whole ellipse from its centre, the end of one axis and the length of the other semi-axis.
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Curve.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Tratti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

enum PassoEllisse { AlCentro, AllAsse, AlSemiasse };

constexpr const char* SemiasseNonValido = Frase("Semiasse non valido - Reinserirlo");

const Punto3D& Centro = StatoComando.PuntoAncora;
// Set only by a point that does not coincide with the centre, so the axis has a length to divide
// by.
Punto3D& FineAsse = StatoComando.PuntoCursore;

void AvviaComandoEllisse()
{
    IniziaComando(Comando::Ellisse);
    ScriviRichiesta("ELLISSE", RichiestaPunto("Inserire il centro dell'ellisse"));
}

Ellisse EllisseCon(double semiasse)
{
    const Punto2D asse = FineAsse.XY() - Centro.XY();
    // The second semi-axis is given as a ratio to the first: axis (4, 0) and semi-axis 2 give 0.5,
    // semi-axis 6 gives 1.5.
    return {Centro.XY(), asse, semiasse / Lunghezza(asse)};
}

void AccettaSemiasse(double semiasse)
{
    // Zero would flatten the ellipse to a line; it is refused and the step stays for another try.
    if (QuasiZero(semiasse))
        return ScriviMessaggio(SemiasseNonValido);
    // The ratio may exceed 1 here, as the user is free to make the second semi-axis the longer
    // one; the new entity passes through NormalizzaEllisse.
    NormalizzaEllisse(CreaEntitaEllisse(AttributiCorrenti(StatoComando.Operazione), EllisseCon(semiasse), Centro.Z));
    StatoComando.Passo = AlCentro;
    ConfermaValore(TestoCoordinata(semiasse), RichiestaPunto("Inserire il centro dell'ellisse"));
}

void AccettaPunto(const Punto3D& punto)
{
    if (StatoComando.Passo == AlCentro) {
        AvanzaDa(punto);
        ConfermaPunto(punto, RichiestaPunto("Inserire l'estremo dell'asse maggiore"));
    } else if (StatoComando.Passo == AlSemiasse) {
        // Only the distance from the centre counts, not the direction of the click.
        AccettaSemiasse(CalcolaDistanza(Centro.XY(), punto.XY()));
    } else if (Coincidono(Centro.XY(), punto.XY())) {
        ScriviMessaggio("Punto non valido - Reinserirlo");
    } else {
        FineAsse = punto;
        StatoComando.Passo = AlSemiasse;
        ConfermaPunto(punto, TraduciStringa("Inserire la lunghezza dell'altro semiasse"));
    }
}

void ElaboraTastieraEllisse(const QString& riga)
{
    if (StatoComando.Passo == AlSemiasse) {
        // A sign is dropped, so -3 counts as 3; zero is left to AccettaSemiasse to refuse.
        if (const auto semiasse = NumeroDigitato(riga, SemiasseNonValido))
            AccettaSemiasse(std::abs(*semiasse));
    } else if (const auto punto = PuntoDigitato(riga)) {
        AccettaPunto(*punto);
    }
}

void DisegnaElasticoEllisse(Tela& tela, Punto2D puntatore)
{
    // Until the axis is known EllisseCon has no length to work with, so a line is drawn instead.
    if (StatoComando.Passo == AlSemiasse)
        DisegnaEllisse(Elastico(tela), EllisseCon(CalcolaDistanza(Centro.XY(), puntatore)));
    else
        DisegnaElasticoLinea(tela, puntatore);
}

} // namespace

void RegistraComandoEllisse()
{
    RegistraComando({.Id = Comando::Ellisse,
                     .Nome = Frase("Disegna ellisse dato il centro e asse maggiore"),
                     .Avvia = AvviaComandoEllisse,
                     .SoloSenzaUcs = true});
    RegistraPassi(Comando::Ellisse,
                  PassiConPunto(AccettaPunto, {.Tastiera = ElaboraTastieraEllisse, .Elastico = DisegnaElasticoEllisse},
                                ConPerpendicolare::No));
}

} // namespace korvine
