/*
 * Gathers the registration of the editing commands into one call, so that a caller needs none of
 * their headers. A further command joins them by including its header here and adding its
 * registration call to the list.
 */
#include "cad/editing/ComandiEditing.h"

#include "cad/editing/Arrotonda.h"
#include "cad/editing/Cancella.h"
#include "cad/editing/ComandiLayer.h"
#include "cad/editing/ComandiTaglio.h"
#include "cad/editing/Dividi.h"
#include "cad/editing/Esplodi.h"
#include "cad/editing/Offset.h"
#include "cad/editing/ProprietaMultiplo.h"
#include "cad/editing/Raccorda.h"
#include "cad/editing/Sposta.h"
#include "cad/editing/Stira.h"
#include "cad/editing/Unisci.h"

namespace korvine {

void RegistraComandiEditing()
{
    RegistraComandoCancella();
    RegistraComandiTaglio();
    RegistraComandoOffset();
    RegistraComandoRaccorda();
    RegistraComandiSpostaDuplicaRuota();
    RegistraComandoEsplodi();
    RegistraComandoUnisci();
    RegistraComandoDividi();
    RegistraComandoStira();
    RegistraComandoArrotonda();
    RegistraComandiLayer();
    RegistraComandoProprietaMultiplo();
}

} // namespace korvine
