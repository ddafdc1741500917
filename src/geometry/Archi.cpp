/*
 * Builds circles and arcs from points and converts between a bulge, an arc and a tangent
 * direction. A bulge is found from the angle between start tangent and chord, which is half the
 * swept angle. Lengths go through the full arc and fall back on the chord when there is none.
 */
#include "geometry/Archi.h"

namespace korvine {

std::optional<Cerchio> CalcolaCerchio3Punti(Punto2D a, Punto2D b, Punto2D c)
{
    const Punto2D u = b - a;
    const Punto2D v = c - a;
    const double doppiaArea = ProdottoVettoriale(u, v);
    // Aligned points are seldom exactly so once rounded to map coordinates: judge by the triangle's least height.
    const double latoMaggiore = std::max({Lunghezza(u), Lunghezza(v), CalcolaDistanza(b, c)});
    const Punto2D raggio = Perpendicolare(u * ProdottoScalare(v, v) - v * ProdottoScalare(u, u)) / (2 * doppiaArea);
    // Coincident points make the division above give a value that is not finite, caught here.
    if (!Finito(raggio) || QuasiZero(doppiaArea / latoMaggiore))
        return std::nullopt;
    return Cerchio{a + raggio, Lunghezza(raggio)};
}

std::optional<Arco> CalcolaArcoDaBulge(const Segmento& corda, double bulge)
{
    const Punto2D semicorda = corda.Vettore() / 2;
    // Chord (0,0) to (2,0) with bulge 0.5: the factor is 0.75, so the centre is (1, 0.75) and the
    // radius 1.25.
    const Punto2D alCentro = semicorda + Perpendicolare(semicorda) * ((1 / bulge - bulge) / 2);
    const double raggio = Lunghezza(alCentro);
    // Bulge times half the chord is the arc's rise, so a flat arc is judged by its height. A zero
    // bulge already fails on the radius.
    if (!std::isfinite(raggio) || QuasiZero(semicorda) || QuasiZero(bulge * Lunghezza(semicorda)))
        return std::nullopt;
    const Punto2D versoInizio = bulge > 0 ? -alCentro : corda.Vettore() - alCentro;
    const double inizio = NormalizzaAngolo(std::atan2(versoInizio.Y, versoInizio.X));
    return Arco{corda.Inizio + alCentro, raggio, inizio, inizio + CalcolaAmpiezzaArcoBulge(bulge)};
}

ArcoTangente CalcolaArcoTangente(const Segmento& corda, double direzione)
{
    const Punto2D tangente = Versore(direzione);
    const Punto2D vettore = corda.Vettore();
    const double scarto = ProdottoVettoriale(tangente, vettore);
    if (!std::isfinite(scarto) || QuasiZero(vettore))
        return {0, NormalizzaAngolo(direzione)};
    // A second point straight behind the first also ends here, with a direction opposite to
    // `direzione`.
    if (QuasiZero(scarto) || QuasiZero(scarto / Lunghezza(vettore)))
        return {0, CalcolaAngolo(corda.Inizio, corda.Fine)};

    // Leaving north for a point due east gives -π/2: the bulge is -1 and the final direction
    // south.
    const double semiampiezza = std::atan2(scarto, ProdottoScalare(tangente, vettore));
    double bulge = std::tan(semiampiezza / 2);
    // Keeps a half turn off the bulge of exactly 1, where the short way round and the long way cannot be told apart.
    if (std::abs(bulge - 1) < 0.1)
        bulge += TolleranzaGeometrica;
    return {bulge, NormalizzaAngolo(direzione + 2 * semiampiezza)};
}

double CalcolaBulgeArco(Punto2D centro, const Segmento& corda)
{
    // Counter-clockwise travel leaves the first point a quarter turn ahead of its radius.
    return CalcolaArcoTangente(corda, CalcolaAngolo(centro, corda.Inizio) + AngoloRetto).Bulge;
}

double CalcolaAmpiezzaArcoBulge(double bulge)
{
    return 4 * std::atan(std::abs(bulge));
}

double CalcolaLunghezzaArcoBulge(const Segmento& corda, double bulge)
{
    const auto arco = CalcolaArcoDaBulge(corda, bulge);
    return arco ? arco->Raggio * CalcolaAmpiezzaArcoBulge(bulge) : Lunghezza(corda.Vettore());
}

} // namespace korvine
