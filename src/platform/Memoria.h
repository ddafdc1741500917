// Hints to the host about large blocks of memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace korvine {

/// For a block that is about to be filled: with small pages, faulting them in takes longer than the filling.
void PreferisciPagineGrandi(const void* blocco, std::size_t byte);

/// Has the host provide the pages of a large block that is about to be filled, on a team of threads: faulted in one by
/// one by the thread that fills it, they would take longer than the filling. It reads and writes nothing of the block.
void ProvvediPagine(const void* blocco, std::size_t byte);

/// Gives the whole pages within a block of private memory back to the host. The block stays allocated, and what lay
/// there reads as zeros: only for bytes that will not be read again.
void RestituisciPagine(void* blocco, std::size_t byte);

/// Gives back to the host the free memory that the heaps of every thread keep, as after a large read whose helpers
/// grew and dropped their buffers: the heaps keep it for later, and it would add to the peak of what follows.
void RestituisciMemoriaLibera();

/// Has the host provide the pages of a block that one thread fills from its start, on threads of their own and a little
/// ahead of the filling, so that the filling thread does not wait for them. It reads and writes nothing of the block;
/// at the end it gives back the pages that it provided beyond the last byte filled, which must not hold anything.
/// A small block is left alone.
class PagineAnticipate {
public:
    /// `fili` helpers, for a filling faster than one thread can have pages provided.
    PagineAnticipate(const void* blocco, std::size_t byte, int fili = 1);
    ~PagineAnticipate();
    PagineAnticipate(const PagineAnticipate&) = delete;
    PagineAnticipate& operator=(const PagineAnticipate&) = delete;

    /// How many bytes from the start of the block are filled by now; cheap enough to tell after each record. The block
    /// is where it now lies, which for a vector that has grown is somewhere else: then nothing more is done.
    void Riempiti(const void* blocco, std::size_t byte);
    /// The filling is over, with the block where it now lies. Only then are pages given back: a block that moved
    /// since it was last told of may already be another's.
    void Concludi(const void* blocco, std::size_t byte);

private:
    void Anticipa();

    const void* m_blocco = nullptr;
    const char* m_inizio = nullptr;       ///< Of the first whole page.
    std::size_t m_byte = 0;               ///< Of the whole pages.
    std::size_t m_avviso = 0;             ///< The filling thread's: from how far on it wakes the helpers again.
    std::size_t m_ultimi = 0;             ///< The filling thread's: the bytes filled, as last told.
    bool m_spostato = false;              ///< The filling thread's: the block has moved.
    bool m_concluso = false;              ///< The filling thread's: `Concludi` told where the block lies at the end.
    std::atomic<std::size_t> m_pronti{0}; ///< The helpers': the bytes that they have taken on to have provided.
    std::atomic<std::size_t> m_riempiti{0};
    std::vector<std::jthread> m_fili;
};

} // namespace korvine
