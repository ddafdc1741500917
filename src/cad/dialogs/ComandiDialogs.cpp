/*
 * Gathers the registration functions of the folder's parts behind one call for the program to
 * make.
 */
#include "cad/dialogs/ComandiDialogs.h"

#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/dialogs/properties/ComandoProprieta.h"

namespace korvine {

void RegistraComandiDialogs()
{
    RegistraComandiImposta();
    RegistraComandoProprieta();
    RegistraEditorTesto();
}

} // namespace korvine
