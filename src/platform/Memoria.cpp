#include "platform/Memoria.h"

#include <sys/mman.h>

#include <cstdint>

namespace korvine {

void PreferisciPagineGrandi(const void* blocco, std::size_t byte)
{
    constexpr std::uintptr_t Pagina = 2 << 20;
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (inizio < fine)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
}

void RestituisciPagine(void* blocco, std::size_t byte)
{
    constexpr std::uintptr_t Pagina = 4096;
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (inizio < fine)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_DONTNEED);
}

} // namespace korvine
