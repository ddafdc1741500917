/*
 * Finds where elements of different entities cross, pair by pair, and proposes the crossings with
 * a height. An overload of Interseca serves each pair of curves in one fixed order, and
 * ProponiIncroci swaps the figures to match it. Before that, a lower bound on the distance from
 * the cursor rules out pairs that cannot beat the best point so far.
 */
#include "cad/entities/Tratti.h"
#include "cad/snapselect/OsnapCercatori.h"
#include "geometry/Coniche.h"
#include "geometry/Distanze.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

// Each pair of figures in one order, that of `ElementoOsnap::Figura`.
DuePunti Interseca(const Segmento& a, const Segmento& b)
{
    DuePunti punti;
    if (const auto punto = IntersecaSegmenti(a, b))
        punti.Aggiungi(*punto);
    return punti;
}
DuePunti Interseca(const Segmento& a, const Arco& b)
{
    return IntersecaSegmentoArco(a, b);
}
DuePunti Interseca(const Segmento& a, const Cerchio& b)
{
    return IntersecaSegmentoCerchio(a, b);
}
DuePunti Interseca(const Segmento& a, const Ellisse& b)
{
    return IntersecaLineaEllisse(a, b);
}
DuePunti Interseca(const Arco& a, const Arco& b)
{
    return IntersecaArchi(a, b);
}
DuePunti Interseca(const Arco& a, const Cerchio& b)
{
    // The library function takes the circle first, so the arguments change places.
    return IntersecaCerchioArco(b, a);
}
PuntiEllissi Interseca(const Arco& a, const Ellisse& b)
{
    return IntersecaEllissi(ComeEllisse(a), b);
}
DuePunti Interseca(const Cerchio& a, const Cerchio& b)
{
    return IntersecaCerchi(a, b);
}
PuntiEllissi Interseca(const Cerchio& a, const Ellisse& b)
{
    return IntersecaEllissi(ComeEllisse(a), b);
}
PuntiEllissi Interseca(const Ellisse& a, const Ellisse& b)
{
    return IntersecaEllissi(a, b);
}

/// No crossing of the element is nearer to the cursor than this. A point has none.
double DistanzaMinima(const ElementoOsnap& elemento, Punto2D cursore)
{
    // A bound must never exceed the real distance, or good crossings would be lost. An arc uses
    // its whole circle, which can only be nearer than the arc itself. An ellipse gives 0 and is
    // thus never ruled out by its own bound; infinity rules a point out from the start.
    if (const auto* lato = elemento.Come<Segmento>())
        return CalcolaDistanzaPuntoSegmento(cursore, *lato);
    if (const auto* arco = elemento.Come<Arco>())
        return CalcolaDistanzaPuntoCerchio(cursore, arco->Sostegno());
    if (const auto* cerchio = elemento.Come<Cerchio>())
        return CalcolaDistanzaPuntoCerchio(cursore, *cerchio);
    return elemento.Come<Ellisse>() ? 0 : std::numeric_limits<double>::infinity();
}

/// Between lines and polylines, one that lies at height 0 leaves the height to the other.
Punto3D IncrocioInQuota(Punto2D punto, const ElementoOsnap& primo, const ElementoOsnap& secondo)
{
    const auto lineare = [](const ElementoOsnap& elemento) {
        return elemento.TipoEntita == Genere::Linea || elemento.TipoEntita == Genere::Polilinea;
    };
    // A line at height 0 that crosses a polyline at 12 gives 12. If the first is a circle at
    // height 0, the crossing stays at 0.
    const Punto3D sulPrimo = primo.InQuota(punto);
    return QuasiZero(sulPrimo.Z) && lineare(primo) && lineare(secondo) ? secondo.InQuota(punto) : sulPrimo;
}

void ProponiIncroci(RicercaOsnap& ricerca, const ElementoOsnap& primo, const ElementoOsnap& secondo)
{
    const auto proponi = [&](const auto& a, const auto& b) {
        // Pairs without an overload, such as those with a point, compile to nothing. A new kind of
        // figure therefore offers no crossings until its overloads exist.
        if constexpr (requires { Interseca(a, b); })
            for (const Punto2D punto : Interseca(a, b))
                ricerca.Proponi(IncrocioInQuota(punto, primo, secondo));
    };
    // Only the figures are swapped. The height still comes from primo and secondo in the order of
    // the list.
    if (primo.Figura.index() <= secondo.Figura.index())
        std::visit(proponi, primo.Figura, secondo.Figura);
    else
        std::visit(proponi, secondo.Figura, primo.Figura);
}

} // namespace

void CercaOsnapIntersezione(RicercaOsnap& ricerca)
{
    // Zoomed far out, thousands of elements are under the aperture: those too far to beat the best point are skipped.
    const std::vector<ElementoOsnap>& elementi = ricerca.Elementi();
    // Measured once for each element, since the loops below would otherwise repeat it for each
    // pair.
    std::vector<double> minime;
    for (const ElementoOsnap& elemento : elementi)
        minime.push_back(DistanzaMinima(elemento, ricerca.Cursore()));

    // The best distance shrinks as crossings are found, so it is read again at each turn. Once it
    // is 2, an element whose bound is 3 ends its inner loop at once.
    for (std::size_t i = 0; i < elementi.size(); ++i)
        for (std::size_t j = i + 1; j < elementi.size() && minime[i] < ricerca.Distanza(); ++j) {
            // Sides of one entity share IndiceTesta, so the corners of a polyline do not count as
            // crossings.
            if (minime[j] >= ricerca.Distanza() || elementi[i].IndiceTesta == elementi[j].IndiceTesta)
                continue;
            // Asked after the cheap tests, so that only pairs about to be intersected count as
            // steps.
            if (ricerca.VerificaInterruzioneOsnap())
                return;
            ProponiIncroci(ricerca, elementi[i], elementi[j]);
        }
}

} // namespace korvine
