/*
 * Registers the commands for selection, UCS, object snap, grid, zoom and queries by calling the
 * registration function of each module, so one call sets them all up.
 */
#include "cad/snapselect/ComandiSnapSelect.h"

#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Griglia.h"
#include "cad/snapselect/ImpostaUcs.h"
#include "cad/snapselect/Interrogazioni.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Zoom.h"

namespace korvine {

void RegistraComandiSnapSelect()
{
    RegistraComandiSelezione();
    RegistraComandoImpostaUcs();
    RegistraComandiOsnap();
    RegistraComandiGriglia();
    RegistraComandiZoom();
    RegistraComandiInterrogazioni();
}

} // namespace korvine
