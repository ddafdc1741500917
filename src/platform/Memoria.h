// Hints to the host about large blocks of memory.
#pragma once

#include <cstddef>

namespace korvine {

/// For a block that is about to be filled: with small pages, faulting them in takes longer than the filling.
void PreferisciPagineGrandi(const void* blocco, std::size_t byte);

} // namespace korvine
