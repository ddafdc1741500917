#include "cad/editing/ComandiEditing.h"

#include "cad/editing/Cancella.h"
#include "cad/editing/ComandiTaglio.h"
#include "cad/editing/Offset.h"
#include "cad/editing/Raccorda.h"

namespace korvine {

void RegistraComandiEditing()
{
    RegistraComandoCancella();
    RegistraComandiTaglio();
    RegistraComandoOffset();
    RegistraComandoRaccorda();
}

} // namespace korvine
