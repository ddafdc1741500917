// The operations of CPolig on a ring that meets itself.
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"
#include "geometry/Poligono.h"

namespace korvine {

namespace {

/// The outer ring with a vertex added wherever a side is met by another away from its own ends.
CPolig ConIncroci(const CPolig& anello)
{
    const std::vector<Segmento> lati = anello.Lati();
    const IndiceLati indice(lati);
    CPolig diviso;
    for (std::size_t i = 0; i < lati.size(); ++i) {
        std::vector<Punto2D> incroci;
        indice.Cerca(lati[i].Ingombro(), [&](std::size_t k) {
            // Neighbouring sides share a vertex, which is no crossing.
            if (k == i || k == (i + 1) % lati.size() || i == (k + 1) % lati.size())
                return;
            // Asked in the same order for both sides, so that both get the very same point.
            const auto punto = IntersecaSegmenti(lati[std::min(i, k)], lati[std::max(i, k)]);
            // Judged for each side alone: where a vertex touches the middle of another side, only
            // that other side gains a point.
            if (punto && !Coincidono(*punto, lati[i].Inizio) && !Coincidono(*punto, lati[i].Fine))
                incroci.push_back(*punto);
        });
        // The index promises no order, and the new vertices must follow the side from its start.
        std::ranges::sort(incroci, {}, [&](Punto2D punto) { return CalcolaDistanza(lati[i].Inizio, punto); });
        diviso.Vertici.push_back(anello.Vertici[i]);
        for (Punto2D punto : incroci)
            diviso.AggiungiVertice(ConQuota(punto, 0));
    }
    return diviso;
}

} // namespace

bool CPolig::VerificaAutointersezioni() const
{
    // The copy starts with one vertex per side, so a larger count means a crossing was added.
    return TrovaVerticiCoincidenti() || ConIncroci(*this).Vertici.size() > NumeroLati();
}

std::optional<std::pair<std::size_t, std::size_t>> CPolig::TrovaVerticiCoincidenti() const
{
    // Sides of no length let the index of sides search points.
    std::vector<Segmento> punti;
    for (const RPVertex& vertice : Vertici)
        punti.push_back({vertice.XY(), vertice.XY()});
    const IndiceLati indice(punti);

    for (std::size_t a = 0; a < punti.size(); ++a) {
        // First and last are not compared: a loop cut off below repeats its first vertex at the
        // end, and would otherwise be cut again forever. The limit also stands for "none found".
        const std::size_t limite = a == 0 ? punti.size() - 1 : punti.size();
        std::size_t b = limite;
        indice.Cerca(punti[a].Ingombro(), [&](std::size_t k) {
            if (k > a && k < b && Coincidono(punti[a].Inizio, punti[k].Inizio))
                b = k;
        });
        if (b < limite)
            return std::pair{a, b};
    }
    return {};
}

std::vector<CPolig> CPolig::RisolviAutointersezioni() const
{
    std::vector<CPolig> anelli{ConIncroci(*this)};
    anelli.front().Normalizza();
    // Loops appended on the way are searched in their turn, so this goes by index while the vector
    // grows.
    for (std::size_t i = 0; i < anelli.size(); ++i)
        while (const auto coppia = anelli[i].TrovaVerticiCoincidenti()) {
            std::vector<RPVertex>& vertici = anelli[i].Vertici;
            const auto da = vertici.begin() + coppia->first, a = vertici.begin() + coppia->second;
            // The loop takes both copies of the shared point, the ring keeps the second: A P B C P
            // D leaves A P D and yields P B C P. Appending comes last because it may move the
            // vector that `vertici` refers to.
            CPolig cappio{.Vertici = std::vector(da, a + 1)};
            vertici.erase(da, a);
            anelli.push_back(std::move(cappio));
        }
    // A spike that runs out and back leaves a loop of two sides, which encloses nothing.
    std::erase_if(anelli, [](const CPolig& anello) { return anello.NumeroLati() < 3; });
    return anelli;
}

} // namespace korvine
