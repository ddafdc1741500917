#include "farm/fieldlayout/ComandiFieldlayout.h"

#include "farm/fieldlayout/computo/ComandiComputo.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"

namespace korvine {

void RegistraComandiFieldlayout()
{
    RegistraComandiPivot();
    RegistraComandiComputo();
}

} // namespace korvine
