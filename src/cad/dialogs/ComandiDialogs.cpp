#include "cad/dialogs/ComandiDialogs.h"

#include "cad/dialogs/EditorTesto.h"

namespace korvine {

void RegistraComandiDialogs()
{
    RegistraEditorTesto();
}

} // namespace korvine
