// LINEA: a line from each point to the next.
#include "cad/core/Comandi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Linee.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

void AvviaComandoLinea()
{
    IniziaComando(Comando::Linea);
    ScriviRichiesta("LINEA", RichiestaPunto("Inserire il primo punto"));
}

void AccettaPunto(const Punto3D& punto)
{
    // The first point only sets the anchor, so a line needs a second one. With points A, B and C
    // the calls draw nothing, then A-B, then B-C.
    if (StatoComando.Passo > 0)
        CreaEntitaLinea(AttributiCorrenti(StatoComando.Operazione), StatoComando.PuntoAncora, punto);
    // Comes after the line is made, because the creation above still needs the previous point in
    // `PuntoAncora` and the step count as it was.
    AvanzaDa(punto);
    ConfermaPunto(punto, RichiestaPunto("Inserire il secondo punto"));
}

} // namespace

void RegistraComandoLinea()
{
    RegistraComando({Comando::Linea, Frase("Disegna linea"), AvviaComandoLinea});
    RegistraPassi(Comando::Linea, PassiConPunto(AccettaPunto, {.Elastico = DisegnaElasticoLinea,
                                                               .Ripresa = Frase("Ripreso comando LINEA")}));
}

} // namespace korvine
