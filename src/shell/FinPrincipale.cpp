#include "shell/FinPrincipale.h"

namespace korvine {

FinPrincipale::FinPrincipale()
{
    setObjectName("FinPrincipale");
    setWindowTitle("Korvine");
    setMinimumSize(640, 480);
}

} // namespace korvine
