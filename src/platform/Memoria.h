// Hints to the host about large blocks of memory.
#pragma once

#include <cstddef>

namespace korvine {

/// For a block that is about to be filled: with small pages, faulting them in takes longer than the filling.
void PreferisciPagineGrandi(const void* blocco, std::size_t byte);

/// Gives the whole pages within a block of private memory back to the host. The block stays allocated, and what lay
/// there reads as zeros: only for bytes that will not be read again.
void RestituisciPagine(void* blocco, std::size_t byte);

} // namespace korvine
