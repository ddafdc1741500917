#include "cad/drawcommands/ComandiDrawCommands.h"

namespace korvine {

void RegistraComandiDrawCommands()
{
    RegistraComandoLinea();
    RegistraComandiPunto();
    RegistraComandoPolilinea();
    RegistraComandiCerchio();
    RegistraComandiArco();
    RegistraComandiArea();
    RegistraComandoEllisse();
}

} // namespace korvine
