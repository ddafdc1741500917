#include "farm/fieldlayout/ComandiFieldlayout.h"

#include "farm/fieldlayout/AttrezziSesto.h"

namespace korvine {

void RegistraComandiFieldlayout()
{
    RegistraAttrezziSesto();
}

} // namespace korvine
