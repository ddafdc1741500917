/*
 * Clips segments and rings against the four sides of a box, one after the other. `BordiDi` turns
 * the box into endless borders, and each pass works on what the previous one left. `Bordo` decides
 * which points are outside and where a segment crosses, for both functions alike.
 */
#include "platform/Ritaglio.h"

#include <array>

namespace korvine {
namespace {

/// One side of a box, extended without end.
struct Bordo {
    bool Verticale;
    double Posizione;
    double VersoEsterno;

    // A point exactly on the border is kept. With a right side at 100, x = 120 gives 20 * 1 > 0
    // and is out; x = 100 gives 0 and stays.
    bool Esclude(QPointF punto) const { return ((Verticale ? punto.x() : punto.y()) - Posizione) * VersoEsterno > 0; }

    /// Where the segment crosses it; the same point whichever end comes first.
    QPointF Incrocio(QPointF a, QPointF b) const
    {
        if (!Verticale)
            return Bordo{true, Posizione, VersoEsterno}.Incrocio(a.transposed(), b.transposed()).transposed();
        // Measured from the nearer end, which has the more digits left. Halving keeps the differences finite.
        if (std::pair(std::abs(b.x()), b.x()) < std::pair(std::abs(a.x()), a.x()))
            std::swap(a, b);
        // The ends lie on opposite sides, so their x differ. From (0,0) to (10,20) with the border
        // at 5, the slope is 10 / 5 = 2 and y is 10. The clamp below keeps rounding from pushing
        // the point past a border already handled.
        const double pendenza = (b.y() / 2 - a.y() / 2) / (b.x() / 2 - a.x() / 2);
        const double y = (a.y() - a.x() * pendenza) + Posizione * pendenza;
        return {Posizione, std::fmin(std::fmax(y, std::min(a.y(), b.y())), std::max(a.y(), b.y()))};
    }
};

std::array<Bordo, 4> BordiDi(const QRectF& limiti)
{
    return {
        {{true, limiti.left(), -1}, {true, limiti.right(), 1}, {false, limiti.top(), -1}, {false, limiti.bottom(), 1}}};
}

} // namespace

bool RitagliaLinea(QPointF& a, QPointF& b, const QRectF& limiti)
{
    // A NaN compares false in `Esclude` and would pass for inside.
    if (!PuntoFinito(a) || !PuntoFinito(b))
        return false;
    for (const Bordo& bordo : BordiDi(limiti)) {
        // Earlier borders may already have moved an end when this gives false.
        if (bordo.Esclude(a) && bordo.Esclude(b))
            return false;
        if (bordo.Esclude(a))
            a = bordo.Incrocio(a, b);
        else if (bordo.Esclude(b))
            b = bordo.Incrocio(a, b);
    }
    return true;
}

QPolygonF RitagliaAnello(QPolygonF anello, const QRectF& limiti)
{
    if (!std::ranges::all_of(std::as_const(anello), PuntoFinito))
        return {};
    for (const Bordo& bordo : BordiDi(limiti)) {
        // Also skips a ring already emptied, for which `constLast` would be invalid.
        if (std::ranges::none_of(std::as_const(anello), [&](QPointF punto) { return bordo.Esclude(punto); }))
            continue;
        QPolygonF dentro;
        // Starting from the last vertex includes the closing edge.
        QPointF precedente = anello.constLast();
        for (const QPointF& punto : std::as_const(anello)) {
            if (bordo.Esclude(punto) != bordo.Esclude(precedente))
                dentro << bordo.Incrocio(precedente, punto);
            if (!bordo.Esclude(punto))
                dentro << punto;
            precedente = punto;
        }
        anello = std::move(dentro);
    }
    return anello;
}

} // namespace korvine
