#include "farm/fieldlayout/computo/ComandiComputo.h"

#include "cad/core/Azioni.h"
#include "farm/fieldlayout/computo/ui/FinComputoSesto.h"

namespace korvine {

void RegistraComandiComputo()
{
    RegistraAzione("MenuComputoSestoDImpianto", MostraComputoSesto);
}

} // namespace korvine
