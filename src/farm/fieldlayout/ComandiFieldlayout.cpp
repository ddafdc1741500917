#include "farm/fieldlayout/ComandiFieldlayout.h"

namespace korvine {

void RegistraComandiFieldlayout() {}

} // namespace korvine
