/*
 * Computes the points shared by lines, segments, circles and arcs, and clips a segment to a box.
 * Two calculations carry the rest: one solves a pair of lines, the other turns the middle,
 * direction and squared half-length of a chord into its two ends. A segment or arc is first
 * replaced by the line or circle that carries it, and the points found there are then filtered
 * down to those that the figure itself holds. A point that is not finite counts as no meeting.
 */
#include "geometry/Intersezioni.h"

#include "geometry/Distanze.h"

namespace korvine {
namespace {

/// Both directions are vertical, or the sine of their angle is below the tolerance.
bool Parallele(Punto2D a, Punto2D b)
{
    const double incrocio = ProdottoVettoriale(a, b);
    // Both sides are squared, which spares the root and the sign: the squared cross product is the
    // squared sine times both squared lengths. For (1, 0) and (1, 1e-8) it is 1e-16, below the
    // limit of 1e-14, so they are parallel.
    const double limite = TolleranzaGeometrica * TolleranzaGeometrica * ProdottoScalare(a, a) * ProdottoScalare(b, b);
    return incrocio * incrocio < limite || (QuasiZero(a.X) && QuasiZero(b.X));
}

/// The ends of the chord with the given middle and direction; none when the square of its half is negative.
DuePunti EstremiCorda(Punto2D medio, Punto2D direzione, double quadratoSemicorda)
{
    DuePunti estremi;
    // Flipping a direction that points west, or down when vertical, puts the eastern or upper end
    // first whichever way the line was given.
    const bool indietro = QuasiZero(direzione.X) ? direzione.Y < 0 : direzione.X < 0;
    const Punto2D semicorda = direzione / Lunghezza(direzione) * std::sqrt(quadratoSemicorda) * (indietro ? -1 : 1);
    // The root of a negative square is NaN and spreads to both coordinates, so this test is what
    // turns a miss into an empty result. A zero square passes and adds the same point twice.
    if (Finito(medio + semicorda)) {
        estremi.Aggiungi(medio + semicorda);
        estremi.Aggiungi(medio - semicorda);
    }
    return estremi;
}

DuePunti SulSegmento(const DuePunti& punti, const Segmento& segmento)
{
    return punti.Filtrati([&](Punto2D punto) { return segmento.Abbraccia(punto); });
}

DuePunti EntroGliAngoli(const DuePunti& punti, const Arco& arco)
{
    // The points already lie on the arc's circle, so the angle alone decides.
    return punti.Filtrati([&](Punto2D punto) { return arco.ContieneAngolo(CalcolaAngolo(arco.Centro, punto)); });
}

/// Unlike EntroGliAngoli, keeps a point that is within the tolerance of an end.
DuePunti SullArco(const DuePunti& punti, const Arco& arco)
{
    return punti.Filtrati([&](Punto2D punto) { return CalcolaDistanzaPuntoArco(punto, arco) <= TolleranzaGeometrica; });
}

/// Moves `punto` along its line to the side of the box that it lies beyond on one axis, if any.
void PortaSulLato(Punto2D& punto, const Retta& retta, const Rettangolo& finestra, double Punto2D::*asse)
{
    const double lato = std::clamp(punto.*asse, finestra.Min.*asse, finestra.Max.*asse);
    if (lato == punto.*asse)
        return;
    punto = retta.Origine + retta.Direzione * ((lato - retta.Origine.*asse) / retta.Direzione.*asse);
    // Set exactly, since the product above may round to just off the side.
    punto.*asse = lato;
}

} // namespace

std::optional<Punto2D> IntersecaRette(const Retta& a, const Retta& b)
{
    // Zero directions need their own test: with one of them both sides of the comparison in
    // Parallele are zero, and the strict `<` does not hold.
    if (QuasiZero(a.Direzione) || QuasiZero(b.Direzione) || Parallele(a.Direzione, b.Direzione))
        return std::nullopt;
    // Measured along `b`, so that the point lies on it however far away `a` starts.
    const double t =
        ProdottoVettoriale(a.Direzione, a.Origine - b.Origine) / ProdottoVettoriale(a.Direzione, b.Direzione);
    const Punto2D punto = b.Origine + b.Direzione * t;
    return Finito(punto) ? std::optional(punto) : std::nullopt;
}

std::optional<Punto2D> IntersecaRettaSegmento(const Retta& retta, const Segmento& segmento)
{
    const auto punto = IntersecaRette(retta, segmento.Sostegno());
    return punto && segmento.Abbraccia(*punto) ? punto : std::nullopt;
}

std::optional<Punto2D> IntersecaSegmenti(const Segmento& a, const Segmento& b)
{
    const auto punto = IntersecaRettaSegmento(a.Sostegno(), b);
    return punto && a.Abbraccia(*punto) ? punto : std::nullopt;
}

DuePunti IntersecaRettaCerchio(const Retta& retta, const Cerchio& cerchio)
{
    if (QuasiZero(retta.Direzione))
        return {};
    const Punto2D normale = Perpendicolare(retta.Direzione) / Lunghezza(retta.Direzione);
    // The signed distance of the line from the centre; stepping that far along the normal gives
    // the middle of the chord. With radius 5 and distance 3 the squared half is (5 - 3) * (5 + 3)
    // = 16, so the ends lie 4 either side.
    const double scarto = ProdottoScalare(retta.Origine - cerchio.Centro, normale);
    return EstremiCorda(cerchio.Centro + normale * scarto, retta.Direzione,
                        (cerchio.Raggio - scarto) * (cerchio.Raggio + scarto));
}

DuePunti IntersecaSegmentoCerchio(const Segmento& segmento, const Cerchio& cerchio)
{
    return SulSegmento(IntersecaRettaCerchio(segmento.Sostegno(), cerchio), segmento);
}

DuePunti IntersecaRettaArco(const Retta& retta, const Arco& arco)
{
    return EntroGliAngoli(IntersecaRettaCerchio(retta, arco.Sostegno()), arco);
}

DuePunti IntersecaSegmentoArco(const Segmento& segmento, const Arco& arco)
{
    return EntroGliAngoli(IntersecaSegmentoCerchio(segmento, arco.Sostegno()), arco);
}

DuePunti IntersecaCerchi(const Cerchio& a, const Cerchio& b)
{
    const Punto2D congiungente = b.Centro - a.Centro;
    // Doubling halves the tolerance: centres less than 5e-8 apart on both axes count as
    // concentric. This also keeps the divisions below away from zero.
    if (QuasiZero(congiungente * 2))
        return {};
    const double distanza = Lunghezza(congiungente);
    // How far from the centre of `a` the common chord cuts the joining line. Radii 5 and 3 at
    // distance 4 give (4 + 2 * 8 / 4) / 2 = 4, and a half chord of 3. Circles too far apart or one
    // within the other give more than the radius, hence a negative square and no points.
    const double scarto = (distanza + (a.Raggio - b.Raggio) * (a.Raggio + b.Raggio) / distanza) / 2;
    return EstremiCorda(a.Centro + congiungente / distanza * scarto, Perpendicolare(congiungente),
                        (a.Raggio - scarto) * (a.Raggio + scarto));
}

DuePunti IntersecaCerchioArco(const Cerchio& cerchio, const Arco& arco)
{
    return SullArco(IntersecaCerchi(cerchio, arco.Sostegno()), arco);
}

DuePunti IntersecaArchi(const Arco& a, const Arco& b)
{
    return SullArco(IntersecaCerchioArco(a.Sostegno(), b), a);
}

std::optional<Segmento> RitagliaSegmento(const Segmento& segmento, const Rettangolo& finestra)
{
    if (!Finito(segmento.Vettore()) || finestra.Vuoto() || !finestra.Tocca(segmento.Ingombro()))
        return std::nullopt;
    Segmento ritagliato = segmento;
    // Both ends are brought within the box on x, then on y, always along the original segment.
    // Clipping (0, 0)-(10, 5) to x 2..6, y 0..2 gives (2, 1)-(6, 3), then (2, 1)-(4, 2).
    for (const auto asse : {&Punto2D::X, &Punto2D::Y}) {
        PortaSulLato(ritagliato.Inizio, segmento.Sostegno(), finestra, asse);
        PortaSulLato(ritagliato.Fine, segmento.Sostegno(), finestra, asse);
        // Catches a segment that passes a corner: its own box overlaps the window, but the part
        // left after a step does not.
        if (!finestra.Tocca(ritagliato.Ingombro()))
            return std::nullopt;
    }
    return ritagliato;
}

} // namespace korvine
