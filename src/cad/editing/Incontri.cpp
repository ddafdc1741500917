/*
 * Finds the points that a figure shares with a set of references. Each pair of figures is first
 * widened to the lines, circles or ellipses that carry them, these are intersected, and a point is
 * kept only if both original figures contain it. The choice of routine is made by visiting the two
 * variants together, so a new kind of figure needs its overloads in `Interseca` and `Ingombro`.
 */
#include "cad/editing/Incontri.h"

#include "cad/entities/Tratti.h"
#include "geometry/Coniche.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

// Segments and arcs are met as the line or the circle that carries them, and the points then sifted by `Contiene`.
auto Sostegno(const auto& figura)
{
    // Decided at compile time: a figure with no `Sostegno` of its own is its own carrier.
    if constexpr (requires { figura.Sostegno(); })
        return figura.Sostegno();
    else
        return figura;
}

// The fallback for figures that are not cut down to a part of their carrier. The overloads for
// segments and arcs win over this template.
bool Contiene(const auto&, Punto2D)
{
    return true;
}

bool Contiene(const Segmento& segmento, Punto2D punto)
{
    return segmento.Abbraccia(punto);
}

/// An arc that was trimmed at a line must still meet it, however its angles were rounded.
bool Contiene(const Arco& arco, Punto2D punto)
{
    return arco.ContieneAngolo(CalcolaAngolo(arco.Centro, punto)) || Coincidono(punto, arco.PuntoA(arco.Inizio)) ||
           Coincidono(punto, arco.PuntoA(arco.Fine));
}

// Only carriers arrive here, so segments and arcs need no overloads. Mixed pairs swap their
// arguments to suit the one routine for that pair, and a circle that meets an ellipse is turned
// into an ellipse first.
struct Interseca {
    DuePunti operator()(const Retta& a, const Retta& b) const
    {
        DuePunti punti;
        if (const std::optional<Punto2D> punto = IntersecaRette(a, b))
            punti.Aggiungi(*punto);
        return punti;
    }
    auto operator()(const Retta& a, const Cerchio& b) const { return IntersecaRettaCerchio(a, b); }
    auto operator()(const Retta& a, const Ellisse& b) const { return IntersecaLineaEllisse(a, b); }
    auto operator()(const Cerchio& a, const Retta& b) const { return IntersecaRettaCerchio(b, a); }
    auto operator()(const Cerchio& a, const Cerchio& b) const { return IntersecaCerchi(a, b); }
    auto operator()(const Cerchio& a, const Ellisse& b) const { return IntersecaEllissi(ComeEllisse(a), b); }
    auto operator()(const Ellisse& a, const Retta& b) const { return IntersecaLineaEllisse(b, a); }
    auto operator()(const Ellisse& a, const Cerchio& b) const { return IntersecaEllissi(a, ComeEllisse(b)); }
    auto operator()(const Ellisse& a, const Ellisse& b) const { return IntersecaEllissi(a, b); }
};

struct Ingombro {
    // The default box's corners are taken in swapped order to get the unbounded box.
    Rettangolo operator()(const Retta&) const { return {Rettangolo().Max, Rettangolo().Min}; }
    Rettangolo operator()(const Segmento& segmento) const { return segmento.Ingombro(); }
    Rettangolo operator()(const Cerchio& c) const { return Rettangolo{c.Centro, c.Centro}.Allargato(c.Raggio); }
    // The box of the full circle, so it can be larger than the arc: a quarter arc of radius 10
    // about the origin still gets -10 to 10 both ways.
    Rettangolo operator()(const Arco& arco) const { return (*this)(arco.Sostegno()); }
    Rettangolo operator()(const Ellisse& ellisse) const { return CalcolaIngombroEllisse(ellisse); }
};

} // namespace

std::vector<Punto2D> CercaIncontri(const FiguraPiana& figura, std::span<const FiguraPiana> riferimenti)
{
    std::vector<Punto2D> incontri;
    const auto raccogli = [&](const auto& a, const auto& b) {
        // Points are added reference by reference, not in order along the figure. A corner shared
        // by two reference segments is added once for each.
        for (const Punto2D punto : Interseca()(Sostegno(a), Sostegno(b)))
            if (Contiene(a, punto) && Contiene(b, punto))
                incontri.push_back(punto);
    };
    for (const FiguraPiana& riferimento : riferimenti)
        std::visit(raccogli, figura, riferimento);
    return incontri;
}

Rettangolo IngombroFigura(const FiguraPiana& figura)
{
    return std::visit(Ingombro(), figura);
}

} // namespace korvine
