/*
 * Checks that PagineAnticipate, given a block of memory that is being filled, never harms what was
 * written and gives back the unused pages at its end. Riempi writes a known pattern and reports
 * its progress, Intatto compares that pattern afterwards, and Mappa asks the kernel which pages
 * are present. The checks run after the inner scopes close, so the destructor's work is covered as
 * well.
 */
#include "platform/Memoria.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace korvine {
namespace {

constexpr std::size_t Pagina = 4096;

/// An anonymous mapping, so that the test can ask which of its pages are present.
class Mappa {
public:
    explicit Mappa(std::size_t byte)
        : m_byte(byte),
          m_dati(static_cast<char*>(mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)))
    {
        // With huge pages, one write could make 2 MiB present at once, and the count of present
        // pages would no longer follow what was really touched.
        madvise(m_dati, m_byte, MADV_NOHUGEPAGE);
    }
    ~Mappa() { munmap(m_dati, m_byte); }

    char* Dati() const { return m_dati; }
    /// How many pages from `da` on are present.
    std::size_t Presenti(std::size_t da) const
    {
        // The kernel fills one byte for each page, whose lowest bit says that the page is present.
        // It refuses an address that is not a multiple of the page size, so `da` must be rounded
        // by the caller.
        std::vector<unsigned char> stato((m_byte - da) / Pagina);
        mincore(m_dati + da, m_byte - da, stato.data());
        return std::ranges::count_if(stato, [](unsigned char s) { return s & 1; });
    }

private:
    std::size_t m_byte;
    char* m_dati;
};

void Riempi(std::span<char> parte, PagineAnticipate& pagine, const char* inizio)
{
    constexpr std::size_t Passo = 1000;
    for (std::size_t da = 0; da < parte.size(); da += Passo) {
        const std::size_t quanti = std::min(Passo, parte.size() - da);
        // Each run of 1000 bytes holds its own number modulo 256: bytes 5000 to 5999 hold 5, and
        // run 256 starts again at 0.
        std::memset(parte.data() + da, static_cast<unsigned char>(da / Passo), quanti);
        // The amount reported is counted from `inizio`, not from the start of this part, and grows
        // with each call.
        pagine.Riempiti(inizio, static_cast<std::size_t>(parte.data() + da + quanti - inizio));
    }
}

bool Intatto(std::span<const char> parte)
{
    // This step must equal the one in Riempi. A page that was given back reads as zeros, which
    // differs from the pattern except in the runs whose number is a multiple of 256.
    constexpr std::size_t Passo = 1000;
    for (std::size_t i = 0; i < parte.size(); ++i)
        if (parte[i] != static_cast<char>(static_cast<unsigned char>(i / Passo)))
            return false;
    return true;
}

} // namespace

TEST(PagineAnticipate, LeavesWhatIsFilledAndGivesBackWhatLiesBeyond)
{
    for (const int fili : {1, 3}) {
        const Mappa mappa(48 << 20);
        const std::size_t riempiti = 20'000'123;
        {
            PagineAnticipate pagine(mappa.Dati(), 48 << 20, fili);
            Riempi({mappa.Dati(), riempiti}, pagine, mappa.Dati());
            pagine.Concludi(mappa.Dati(), riempiti);
        }
        EXPECT_TRUE(Intatto({mappa.Dati(), riempiti})) << fili;
        // Counting starts at the next page boundary, because the last page in use is only partly
        // filled: 20,000,123 bytes reach into page 4883, so the count begins at byte 20,000,768.
        EXPECT_EQ(mappa.Presenti((riempiti + Pagina - 1) / Pagina * Pagina), 0U) << fili;
    }
}

TEST(PagineAnticipate, LeavesABlockAloneOnceItHasMoved)
{
    // A vector that grows leaves its old block, which may soon hold another's data.
    const Mappa mappa(48 << 20);
    const std::size_t primi = 8 << 20;
    {
        PagineAnticipate pagine(mappa.Dati(), 48 << 20);
        Riempi({mappa.Dati(), primi}, pagine, mappa.Dati());
        static char altrove;
        // Another start address is how the object learns that the data has moved. From here on the
        // old block belongs to someone else, played by the 6 MiB written next, and neither
        // Concludi nor the destructor may touch them.
        pagine.Riempiti(&altrove, primi);
        Riempi({mappa.Dati() + primi, 6 << 20}, pagine, mappa.Dati() + primi);
        pagine.Concludi(&altrove, primi);
    }
    EXPECT_TRUE(Intatto({mappa.Dati() + primi, 6 << 20}));

    // Left without being told how the filling ended, as when reading fails, it gives back nothing either.
    const Mappa seconda(48 << 20);
    {
        PagineAnticipate pagine(seconda.Dati(), 48 << 20);
        Riempi({seconda.Dati(), primi}, pagine, seconda.Dati());
        // An object without a block lets Riempi write behind the back of `pagine`, which still
        // believes that only the first 8 MiB are filled when it is destroyed.
        PagineAnticipate nessuna(nullptr, 0);
        Riempi({seconda.Dati() + primi, 6 << 20}, nessuna, seconda.Dati() + primi);
    }
    EXPECT_TRUE(Intatto({seconda.Dati() + primi, 6 << 20}));
}

} // namespace korvine
