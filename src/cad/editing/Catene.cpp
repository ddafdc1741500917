/*
 * Orders loose segments into chains by matching ends that lie within a tolerance. The segments are
 * first turned and sorted from west to east, so that a lower index means further west. An index of
 * ends by column and height then finds the neighbours of an end without comparing all pairs.
 * Chains are walked one segment at a time, and each segment taken lowers the contact counts of its
 * neighbours, which may turn them into new loose ends.
 */
#include "cad/editing/Catene.h"

#include <set>

namespace korvine {
namespace {

/// Which of the segments not yet taken meet at each end. End 2i is the start of segment i, and 2i + 1 its end.
class Rete {
public:
    explicit Rete(std::span<const SegmentoUnione> segmenti)
        : m_segmenti(segmenti), m_presi(segmenti.size()), m_contatti(2 * segmenti.size())
    {
        // The index must be complete and sorted before contacts are counted, since the neighbour
        // search is a binary search in it.
        for (int estremo = 0; estremo < std::ssize(m_contatti); ++estremo)
            m_indice.emplace_back(Colonna(estremo), Punto(estremo).Y, estremo);
        std::ranges::sort(m_indice);
        for (int estremo = 0; estremo < std::ssize(m_contatti); ++estremo) {
            PercorriVicini(estremo, [&](int) { ++m_contatti[estremo]; });
            if (m_contatti[estremo] == 0)
                m_liberi.insert(estremo);
        }
    }

    /// The first loose end or else the first start; nothing once all segments are taken.
    std::optional<int> InizioCatena()
    {
        // The set is ordered, so this is the loose end with the lowest number, which belongs to
        // the westernmost segment that has one.
        if (!m_liberi.empty())
            return *m_liberi.begin();
        // Segments are never given back, so the cursor only moves forward and the scans of all
        // calls together pass over the list once.
        while (m_primo < std::ssize(m_presi) && m_presi[m_primo])
            ++m_primo;
        return m_primo < std::ssize(m_presi) ? std::optional(2 * m_primo) : std::nullopt;
    }

    /// Takes the segment that is entered by this end, and gives the first end that meets its other one.
    std::optional<int> Percorri(int entrata)
    {
        // Flipping the lowest bit gives the other end of the same segment: 6 becomes 7, and 7
        // becomes 6.
        const int uscita = entrata ^ 1;
        // Marked before the neighbours are visited, so that later searches no longer count this
        // segment as a contact.
        m_presi[entrata / 2] = true;
        std::optional<int> seguente;
        for (const int estremo : {entrata, uscita}) {
            // The ends of a taken segment must leave the set, or a later chain would start on it
            // again.
            m_liberi.erase(estremo);
            PercorriVicini(estremo, [&](int vicino) {
                if (--m_contatti[vicino] == 0)
                    m_liberi.insert(vicino);
                // Only ends that meet the exit can continue the chain; among them the lowest
                // number wins.
                if (estremo == uscita && (!seguente || vicino < *seguente))
                    seguente = vicino;
            });
        }
        return seguente;
    }

private:
    using Voce = std::tuple<std::int64_t, double, int>; ///< Column, y, end.

    const Punto3D& Punto(int estremo) const
    {
        return estremo % 2 == 0 ? m_segmenti[estremo / 2].Inizio : m_segmenti[estremo / 2].Fine;
    }

    std::int64_t Colonna(int estremo) const
    {
        // Columns are two tolerances wide, so ends closer than one tolerance fall in the same or
        // in adjacent columns. The clamp keeps huge coordinates within what a 64-bit integer can
        // hold.
        return std::llround(std::clamp(Punto(estremo).X / (2 * TolleranzaUnione), -1e18, 1e18));
    }

    void PercorriVicini(int estremo, const std::function<void(int)>& visita) const
    {
        const Punto3D& punto = Punto(estremo);
        const std::int64_t centrale = Colonna(estremo);
        for (const std::int64_t colonna : {centrale - 1, centrale, centrale + 1}) {
            // The y window is twice as wide as the tolerance, so rounding at its edges loses no
            // neighbour; the exact test on all three axes follows below.
            const Voce ultima{colonna, punto.Y + 2 * TolleranzaUnione, std::numeric_limits<int>::max()};
            auto voce = std::ranges::lower_bound(m_indice, Voce{colonna, punto.Y - 2 * TolleranzaUnione, 0});
            for (; voce != m_indice.end() && *voce < ultima; ++voce) {
                const int altro = std::get<int>(*voce);
                const Punto3D scarto = Punto(altro) - punto;
                if (altro / 2 != estremo / 2 && !m_presi[altro / 2] &&
                    std::max({std::abs(scarto.X), std::abs(scarto.Y), std::abs(scarto.Z)}) < TolleranzaUnione)
                    visita(altro);
            }
        }
    }

    std::span<const SegmentoUnione> m_segmenti;
    std::vector<Voce> m_indice;
    std::vector<bool> m_presi;
    std::vector<int> m_contatti;
    std::set<int> m_liberi;
    int m_primo = 0; ///< Every segment before this one is taken.
};

} // namespace

std::vector<std::vector<SegmentoUnione>> Concatena(std::vector<SegmentoUnione> segmenti)
{
    // Segments that run west, and vertical ones, are reversed, so the start is never east of the
    // end.
    for (SegmentoUnione& segmento : segmenti)
        if (segmento.Inizio.X >= segmento.Fine.X)
            segmento = segmento.Invertito();
    // A stable sort keeps the given order among segments that start at the same X.
    std::ranges::stable_sort(segmenti, {}, [](const SegmentoUnione& segmento) { return segmento.Inizio.X; });

    // The net keeps a view of `segmenti`, so the vector must not be changed or moved while the net
    // is in use.
    Rete rete(segmenti);
    std::vector<std::vector<SegmentoUnione>> catene;
    while (std::optional<int> entrata = rete.InizioCatena()) {
        std::vector<SegmentoUnione>& catena = catene.emplace_back();
        for (; entrata; entrata = rete.Percorri(*entrata)) {
            const SegmentoUnione& segmento = segmenti[*entrata / 2];
            // An even end is a start, so the segment goes in as it is; entered by end 5, segment 2
            // goes in reversed. A closed ring stops by itself, as its first segment is already
            // taken.
            catena.push_back(*entrata % 2 == 0 ? segmento : segmento.Invertito());
        }
    }
    return catene;
}

} // namespace korvine
