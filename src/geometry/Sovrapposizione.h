// Rings laid over one another, and the regions that they enclose together: the engine of clipping and offsetting.
#pragma once

#include "geometry/Poligono.h"

#include <array>
#include <map>

namespace korvine {

/// Cuts the sides wherever they meet, merges those that overlap, and keeps the ones that have the wanted region on one
/// hand only. Shared sides and vertices, touching rings and rings that cross themselves are thus no special case.
class Sovrapposizione {
public:
    /// For each layer, how many times its rings turn counter-clockwise round a point.
    using Giri = std::array<int, 3>;
    using Regola = bool (*)(const Giri&);

    /// Lays the outer ring of `anello` on a layer; `verso` -1 counts it as running the other way.
    void Aggiungi(const CPolig& anello, std::size_t strato, int verso = 1);

    /// The connected regions that `interno` accepts: simple closed rings, counter-clockwise with clockwise islands.
    /// Given vertices keep their name and height. Nothing when one of them was not finite.
    std::vector<CPolig> Regioni(Regola interno);

private:
    using Nodo = std::size_t;

    struct Tratto {
        Nodo Da;
        Nodo A;
        Giri Salto; ///< The turns on its left less those on its right.
    };

    /// The node within the tolerance of the vertex, made if there is none.
    Nodo NodoIn(const RPVertex& vertice);
    Segmento Figura(const Tratto& tratto) const { return {m_nodi[tratto.Da].XY(), m_nodi[tratto.A].XY()}; }
    std::vector<Segmento> Figure() const;

    void FondiTratti();
    bool SegnaEstremi(const Tratto& tratto, const Tratto& altro, std::vector<Nodo>& tagli) const;
    std::optional<Nodo> Incrocio(const Tratto& a, const Tratto& b);
    bool TagliaTratti();
    /// For each node, where the boundary goes from it with the region on its left.
    std::vector<std::vector<Nodo>> Uscite(Regola interno) const;
    std::vector<CPolig> Anelli(std::vector<std::vector<Nodo>> uscite) const;

    std::vector<RPVertex> m_nodi;
    std::multimap<std::pair<double, double>, Nodo> m_celle;
    std::vector<Tratto> m_tratti;
    bool m_finita = true;
};

} // namespace korvine
