// The few points that two figures share, held without allocating.
#pragma once

#include "geometry/Punto.h"

#include <array>

namespace korvine {

template <std::size_t Capienza>
class PuntiComuni {
public:
    /// A point that finds no room is dropped.
    void Aggiungi(Punto2D punto)
    {
        if (m_numero < Capienza)
            m_punti[m_numero++] = punto;
    }

    /// The points that `accetta` answers true for, in the same order.
    PuntiComuni Filtrati(auto accetta) const
    {
        PuntiComuni accettati;
        for (Punto2D punto : *this)
            if (accetta(punto))
                accettati.Aggiungi(punto);
        return accettati;
    }

    std::size_t size() const { return m_numero; }
    bool empty() const { return m_numero == 0; }
    const Punto2D* begin() const { return m_punti.data(); }
    const Punto2D* end() const { return begin() + m_numero; }
    Punto2D operator[](std::size_t indice) const { return m_punti[indice]; }

private:
    std::array<Punto2D, Capienza> m_punti;
    std::size_t m_numero = 0;
};

using DuePunti = PuntiComuni<2>;

} // namespace korvine
