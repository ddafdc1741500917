// The number by which the maker's server knows this computer.
#pragma once

#include <QString>

namespace korvine {

/// An unsigned 32-bit number in decimal, the same at every run.
QString IdentificativoPC();

} // namespace korvine
