/*
 * Runs the twelve registration functions of the drawing commands in one call; a new command's
 * function has to be added here to be registered with them.
 */
#include "cad/drawcommands/ComandiDrawCommands.h"

namespace korvine {

void RegistraComandiDrawCommands()
{
    RegistraComandoLinea();
    RegistraComandoPunto();
    RegistraComandoPolilinea();
    RegistraComandiCerchio();
    RegistraComandiArco();
    RegistraComandiArea();
    RegistraComandoEllisse();
    RegistraComandiTesto();
    RegistraComandoTestoPredefinito();
    RegistraComandoTratteggio();
    RegistraComandoStileTratteggio();
    RegistraComandoPuntiVertici();
}

} // namespace korvine
