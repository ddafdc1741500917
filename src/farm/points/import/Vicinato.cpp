/*
 * Sorts places into square cells, so that a search looks only at the cells around its point. Every
 * place is also kept in a plain list, for searches whose box would cover too many cells. Visita
 * chooses between the two and hands over candidates; Cerca and CercaPrimo do the exact measuring.
 */
#include "farm/points/import/Vicinato.h"

#include <cmath>

namespace korvine {

namespace {

/// Beyond this many cells a search walks the whole list instead.
constexpr double MassimoCelle = 4096;

} // namespace

// CellaDi divides by the side, so one that is tiny, zero, negative or not finite is replaced by
// 1e-6.
Vicinato::Vicinato(double lato) : m_lato(std::isfinite(lato) && lato > 1e-6 ? lato : 1e-6) {}

Vicinato::Cella Vicinato::CellaDi(Punto2D punto) const
{
    // Rounding down keeps the cells equal across zero: with a side of 10, 25 falls in cell 2 and
    // -3 in cell -1.
    return {qint64(std::floor(punto.X / m_lato)), qint64(std::floor(punto.Y / m_lato))};
}

void Vicinato::Aggiungi(Punto2D posizione, int numero)
{
    // A coordinate that is not finite cannot be converted to a cell number.
    if (!std::isfinite(posizione.X) || !std::isfinite(posizione.Y))
        return;
    m_celle[CellaDi(posizione)].push_back({posizione, numero});
    m_tutte.push_back({posizione, numero});
}

void Vicinato::Visita(Punto2D punto, double margine, const std::function<void(const Voce&)>& visita) const
{
    const Cella da = CellaDi(punto - Punto2D{margine, margine});
    const Cella a = CellaDi(punto + Punto2D{margine, margine});
    // With a side of 1, a margin of 30 around the origin makes 61 x 61 = 3721 cells and uses the
    // grid; a margin of 40 makes 6561 and walks the list. Both ways also visit entries outside the
    // box, so the caller must measure.
    if (double(a.first - da.first + 1) * double(a.second - da.second + 1) > MassimoCelle) {
        for (const Voce& voce : m_tutte)
            visita(voce);
        return;
    }
    for (qint64 x = da.first; x <= a.first; ++x)
        for (qint64 y = da.second; y <= a.second; ++y)
            if (const auto cella = m_celle.constFind({x, y}); cella != m_celle.constEnd())
                for (const Voce& voce : *cella)
                    visita(voce);
}

std::optional<int> Vicinato::Cerca(Punto2D punto, double raggio, const std::function<bool(int)>& accetta) const
{
    std::optional<int> scelto;
    double migliore = raggio;
    if (!(raggio > 0))
        return scelto;
    Visita(punto, raggio, [&](const Voce& voce) {
        const double distanza = CalcolaDistanza(punto, voce.Posizione);
        // Cells are not visited in order of number, so a tie must be settled here. A place exactly
        // at raggio meets an empty scelto and is left out.
        const bool meglio = distanza < migliore || (distanza == migliore && scelto && voce.Numero < *scelto);
        if (meglio && distanza < raggio && (!accetta || accetta(voce.Numero))) {
            migliore = distanza;
            scelto = voce.Numero;
        }
    });
    return scelto;
}

std::optional<int> Vicinato::CercaPrimo(Punto2D punto, double tolleranza, const std::function<bool(int)>& accetta) const
{
    std::optional<int> scelto;
    // Zero is allowed here, unlike in Cerca, and finds places at exactly these coordinates; NaN is
    // refused.
    if (!(tolleranza >= 0))
        return scelto;
    Visita(punto, tolleranza, [&](const Voce& voce) {
        const Punto2D scarto = voce.Posizione - punto;
        if ((!scelto || voce.Numero < *scelto) && std::abs(scarto.X) <= tolleranza &&
            std::abs(scarto.Y) <= tolleranza && (!accetta || accetta(voce.Numero)))
            scelto = voce.Numero;
    });
    return scelto;
}

} // namespace korvine
