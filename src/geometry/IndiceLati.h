// Finding, among thousands of sides, the few near a place; and counting how sides wind round a point.
#pragma once

#include "geometry/Figure.h"

#include <span>
#include <vector>

namespace korvine {

/// +1 when the side passes east of the point going north, -1 going south, else 0. An end level with the point counts
/// as south of it, so the sum over a ring is the number of its counter-clockwise turns round the point.
constexpr int PassaggioAEst(const Segmento& lato, Punto2D punto)
{
    const int verso = (lato.Fine.Y > punto.Y) - (lato.Inizio.Y > punto.Y);
    return verso * ProdottoVettoriale(lato.Vettore(), punto - lato.Inizio) > 0 ? verso : 0;
}

/// A tree of boxes over a list of segments. Those that are not finite are never found.
class IndiceLati {
public:
    explicit IndiceLati(std::span<const Segmento> lati);

    /// Calls `visita` with the index of each side whose box comes within the tolerance of `zona`, in no set order.
    void Cerca(const Rettangolo& zona, auto visita) const { Cerca(0, m_voci.size(), zona, visita); }

private:
    /// The middle entry of a range is the root of that range's tree.
    struct Voce {
        std::size_t Indice;
        Rettangolo Proprio;
        Rettangolo Ramo;
    };

    static Rettangolo Costruisci(std::span<Voce> voci);

    void Cerca(std::size_t da, std::size_t a, const Rettangolo& zona, auto& visita) const
    {
        const std::size_t medio = (da + a) / 2;
        if (da == a || !m_voci[medio].Ramo.Tocca(zona))
            return;
        if (m_voci[medio].Proprio.Tocca(zona))
            visita(m_voci[medio].Indice);
        Cerca(da, medio, zona, visita);
        Cerca(medio + 1, a, zona, visita);
    }

    std::vector<Voce> m_voci;
};

} // namespace korvine
