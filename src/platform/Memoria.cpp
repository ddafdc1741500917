/*
 * Advises the kernel about the pages of memory blocks: to back them with large pages, to take them
 * back, or to make them present before they are written. Ranges are rounded to whole pages inside
 * the block. `PagineAnticipate` runs helpers that keep ahead of a filling; they and the filler
 * share only the atomic counts `m_riempiti` and `m_pronti`.
 */
#include "platform/Memoria.h"

#include "platform/Squadra.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvine {

void PreferisciPagineGrandi(const void* blocco, std::size_t byte)
{
    // 2 MiB: a block of 6 MiB at address 3 MiB is advised from 4 to 8 MiB.
    constexpr std::uintptr_t Pagina = 2 << 20;
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (inizio < fine)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
}

// The contents of the whole pages are lost. Rounding inward spares the neighbours that share the
// first or last page.
void RestituisciPagine(void* blocco, std::size_t byte)
{
    constexpr std::uintptr_t Pagina = 4096;
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (inizio < fine)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_DONTNEED);
}

void RestituisciMemoriaLibera()
{
    malloc_trim(0);
}

namespace {

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23; // Linux 5.14 and later; older kernels refuse it, and the filling faults alone.
#endif

/// The pages that a helper of `ProvvediPagine` asks for at a time.
constexpr int PagineDaProvvedere = 256;

/// How far ahead of the filling the helper keeps, and how much it asks for at a time.
constexpr std::size_t Pagina = 4096;
constexpr std::size_t Anticipo = 2 << 20;
constexpr std::size_t Fetta = 512 << 10;
/// In place of a count: the helper is to stop.
constexpr std::size_t Basta = std::numeric_limits<std::size_t>::max();

} // namespace

void ProvvediPagine(const void* blocco, std::size_t byte)
{
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (fine < inizio + PagineDaProvvedere * Pagina)
        return;
    EseguiAPezzi(int((fine - inizio) / Pagina), PagineDaProvvedere, [&](int da, int a) {
        madvise(reinterpret_cast<void*>(inizio + da * Pagina), (a - da) * Pagina, MADV_POPULATE_WRITE);
    });
}

// Below 4 MiB of whole pages no helper starts, and the other methods then do next to nothing. The
// fields are set before the threads that read them.
PagineAnticipate::PagineAnticipate(const void* blocco, std::size_t byte, int fili)
{
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t inizio = (indirizzo + Pagina - 1) / Pagina * Pagina;
    const std::uintptr_t fine = (indirizzo + byte) / Pagina * Pagina;
    if (fine < inizio + 2 * Anticipo)
        return;
    m_blocco = blocco;
    m_inizio = reinterpret_cast<const char*>(inizio);
    m_byte = fine - inizio;
    m_avviso = Fetta;
    for (int i = 0; i < std::max(fili, 1); ++i)
        m_fili.emplace_back([this] { Anticipa(); });
}

PagineAnticipate::~PagineAnticipate()
{
    if (m_fili.empty())
        return;
    // Must come before the helpers are cleared: one asleep in `wait` leaves only when the count
    // changes.
    m_riempiti = Basta;
    m_riempiti.notify_all();
    m_fili.clear();
    if (m_spostato || !m_concluso)
        return;
    // Rounded up, so that a page filled in part stays: 5000 bytes keep 8192. Only pages made ready
    // beyond that go back, and only if the block never moved and the filling was concluded.
    const std::size_t riempiti = std::min(m_byte, (m_ultimi + Pagina - 1) / Pagina * Pagina);
    if (const std::size_t pronti = m_pronti.load(); riempiti < pronti)
        madvise(const_cast<char*>(m_inizio) + riempiti, pronti - riempiti, MADV_DONTNEED);
}

void PagineAnticipate::Riempiti(const void* blocco, std::size_t byte)
{
    m_spostato = m_spostato || blocco != m_blocco;
    m_ultimi = byte;
    // The size is noted even when no notice is due, because the destructor needs the last one.
    if (byte < m_avviso || m_spostato || m_fili.empty())
        return;
    // One notice for each 512 KiB at most, so that small steps do not wake the helpers.
    m_avviso = byte + Fetta;
    m_riempiti.store(byte, std::memory_order_relaxed);
    m_riempiti.notify_all();
}

void PagineAnticipate::Concludi(const void* blocco, std::size_t byte)
{
    Riempiti(blocco, byte);
    m_concluso = true;
}

void PagineAnticipate::Anticipa()
{
    for (std::size_t riempiti = 0; riempiti != Basta; riempiti = m_riempiti.load(std::memory_order_relaxed)) {
        // Pages that the filling has reached without waiting need nothing more.
        std::size_t pronti = m_pronti.load(std::memory_order_relaxed);
        // With 700 KiB filled, `raggiunti` is 512 KiB and `meta` 2560 KiB.
        const std::size_t raggiunti = std::min(m_byte, riempiti / Fetta * Fetta);
        if (pronti < raggiunti && !m_pronti.compare_exchange_weak(pronti, raggiunti, std::memory_order_relaxed))
            continue;
        pronti = std::max(pronti, raggiunti);
        const std::size_t meta = std::min(m_byte, (riempiti + Anticipo) / Fetta * Fetta);
        if (pronti >= meta) {
            if (pronti == m_byte)
                return;
            // Returns at once if the count has changed since it was read, so no notice is missed.
            m_riempiti.wait(riempiti, std::memory_order_relaxed);
            continue;
        }
        // Each helper takes a slice of its own; the pages are made present as a write would make them, but nothing
        // is written.
        const std::size_t passo = std::min(meta - pronti, Fetta);
        // The slice is claimed before it is populated, so two helpers never take the same one; a
        // failed exchange starts over with fresh counts.
        if (!m_pronti.compare_exchange_weak(pronti, pronti + passo, std::memory_order_relaxed))
            continue;
        // On a refusal this helper ends, and the filling faults the pages in itself.
        if (madvise(const_cast<char*>(m_inizio) + pronti, passo, MADV_POPULATE_WRITE) != 0)
            return;
    }
}

} // namespace korvine
