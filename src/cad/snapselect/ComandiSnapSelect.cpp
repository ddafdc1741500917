#include "cad/snapselect/ComandiSnapSelect.h"

#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/ImpostaUcs.h"

namespace korvine {

void RegistraComandiSnapSelect()
{
    RegistraComandiSelezione();
    RegistraComandoImpostaUcs();
}

} // namespace korvine
