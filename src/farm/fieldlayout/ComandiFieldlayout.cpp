#include "farm/fieldlayout/ComandiFieldlayout.h"

#include "farm/fieldlayout/AttrezziSesto.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"

namespace korvine {

void RegistraComandiFieldlayout()
{
    RegistraAttrezziSesto();
    RegistraComandiPivot();
}

} // namespace korvine
