// PUNTO: points placed one by one.
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Punti.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"

namespace korvine {
namespace {

void AvviaComandoPunto()
{
    IniziaComando(Comando::Punto);
    ScriviRichiesta("PUNTO", RichiestaPunto("Inserire il punto"));
}

// Each point is complete in itself, so unlike LINEA this neither tests the step nor moves an
// anchor.
void AccettaPunto(const Punto3D& punto)
{
    CreaEntitaPunto(AttributiCorrenti(StatoComando.Operazione), punto);
    ScriviCoordinate(punto);
    // The command stays active after a point, so the same request is written again for the next
    // one.
    ScriviMessaggio(RichiestaPunto("Inserire il punto"));
}

} // namespace

void RegistraComandoPunto()
{
    RegistraComando({Comando::Punto, Frase("Disegna punto"), AvviaComandoPunto});
    RegistraPassi(Comando::Punto, PassiConPunto(AccettaPunto, {.Ripresa = Frase("Ripreso comando PUNTO")}));
}

} // namespace korvine
