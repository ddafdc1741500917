#include "cad/editing/ComandiEditing.h"

#include "cad/editing/Cancella.h"

namespace korvine {

void RegistraComandiEditing()
{
    RegistraComandoCancella();
}

} // namespace korvine
