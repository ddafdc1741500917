#include "farm/server/ComandiServer.h"

namespace korvine {

void RegistraComandiServer() {}

} // namespace korvine
