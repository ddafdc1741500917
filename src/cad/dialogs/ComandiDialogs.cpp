#include "cad/dialogs/ComandiDialogs.h"

#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/EditorTesto.h"

namespace korvine {

void RegistraComandiDialogs()
{
    RegistraComandiImposta();
    RegistraEditorTesto();
}

} // namespace korvine
