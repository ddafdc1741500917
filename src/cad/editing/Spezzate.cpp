/*
 * Works out, on plain vertices and without touching the drawing, where chains and lines are cut,
 * lengthened or joined. A place on a chain is a Posizione, a chord index and a distance along it,
 * and its ordering lets cuts be sorted and the picked point be searched among them. Trimming finds
 * the cuts first and then drops the stretch around the pick; breaking finds the piece nearest the
 * pick and cuts it there. Distances and meetings are computed in plan, and heights are
 * interpolated afterwards.
 */
#include "cad/editing/Spezzate.h"

#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

// Chord i runs from vertex i to vertex i + 1, and the other functions rely on that numbering.
// Fewer than two vertices give no chords.
std::vector<Segmento> CordeDi(Spezzata spezzata)
{
    std::vector<Segmento> corde;
    for (std::size_t i = 1; i < spezzata.size(); ++i)
        corde.push_back({spezzata[i - 1].Punto.XY(), spezzata[i].Punto.XY()});
    return corde;
}

Posizione AlVertice(Spezzata spezzata, int indice)
{
    return {indice, 0, spezzata[indice].Punto};
}

Posizione InFondo(Spezzata spezzata)
{
    return AlVertice(spezzata, std::ssize(spezzata) - 1);
}

// A point that coincides with a vertex becomes that vertex, with distance 0. On the chain (0, 0),
// (10, 0), (10, 5) the point (10, 0) is therefore {1, 0} whether it was found on chord 0 or chord
// 1, and compares equal.
Posizione SullaCorda(Spezzata spezzata, int corda, Punto2D punto)
{
    for (const int vertice : {corda, corda + 1})
        if (Coincidono(punto, spezzata[vertice].Punto.XY()))
            return AlVertice(spezzata, vertice);
    const Punto3D& da = spezzata[corda].Punto;
    return {corda, CalcolaDistanza(da.XY(), punto), PuntoInQuota(da, spezzata[corda + 1].Punto, punto)};
}

// A cut at either end would leave a part without length, so callers discard such points.
bool AUnEstremo(Spezzata spezzata, Punto2D punto)
{
    return Coincidono(punto, spezzata.front().Punto.XY()) || Coincidono(punto, spezzata.back().Punto.XY());
}

/// The piece is judged as it is drawn, so that a pick on a wide arc is not given to a neighbour of its chord.
int CordaPresa(Spezzata spezzata, std::span<const Segmento> corde, Punto2D presa)
{
    // There must be at least one chord; both callers return earlier when there is none. Of equally
    // near pieces the first wins.
    return std::ranges::min(std::views::iota(0, static_cast<int>(corde.size())), {}, [&](int i) {
        const std::optional<Arco> arco = CalcolaArcoDaBulge(corde[i], spezzata[i].Bulge);
        return arco ? CalcolaDistanzaPuntoArco(presa, *arco) : CalcolaDistanzaPuntoSegmento(presa, corde[i]);
    });
}

/// The point of the arc nearest `punto`: on the line from its centre, or the nearer end.
std::optional<Punto2D> PuntoSullArco(const Arco& arco, Punto2D punto)
{
    // From the centre no direction stands out, so there is no nearest point.
    if (Coincidono(punto, arco.Centro))
        return std::nullopt;
    const double angolo = std::atan2(punto.Y - arco.Centro.Y, punto.X - arco.Centro.X);
    if (arco.ContieneAngolo(angolo))
        return arco.PuntoA(angolo);
    const Punto2D inizio = arco.PuntoA(arco.Inizio), fine = arco.PuntoA(arco.Fine);
    return CalcolaDistanza(punto, inizio) <= CalcolaDistanza(punto, fine) ? inizio : fine;
}

/// The bulges of the two arcs into which `punto` cuts the arc over `corda`, in the chain's direction.
std::pair<double, double> BulgeDelleParti(const Segmento& corda, double bulge, const Arco& arco, Punto2D punto)
{
    const double angolo = 4 * std::atan(bulge); // signed, as the chain turns
    const auto direzione = [&](Punto2D p) { return std::atan2(p.Y - arco.Centro.Y, p.X - arco.Centro.X); };
    // The difference of two atan2 results can be a whole turn off, and fmod keeps the sign of its
    // argument, hence the added turn and the second fmod below. From 170 to -170 degrees on a
    // counterclockwise arc, -340 becomes 20.
    double prima = direzione(punto) - direzione(corda.Inizio);
    // The turn from the first point to the cut, the same way as the whole arc and no more than it.
    if (angolo > 0)
        prima = std::fmod(std::fmod(prima, AngoloGiro) + AngoloGiro, AngoloGiro);
    else
        prima = -std::fmod(std::fmod(-prima, AngoloGiro) + AngoloGiro, AngoloGiro);
    // A bulge is the tangent of a quarter of the arc's angle. A half circle has bulge 1; cut in
    // the middle, it gives two quarter circles of bulge tan(22.5°), about 0.414 each.
    return {std::tan(prima / 4), std::tan((angolo - prima) / 4)};
}

bool PiuVicinoAllaFine(const Segmento& segmento, Punto2D punto)
{
    return CalcolaDistanza(punto, segmento.Fine) <= CalcolaDistanza(punto, segmento.Inizio);
}

Punto2D PuntoPiuVicino(const Segmento& corda, Punto2D punto)
{
    return PiedePerpendicolareSegmento(punto, corda)
        .value_or(PiuVicinoAllaFine(corda, punto) ? corda.Fine : corda.Inizio);
}

/// In order along the chain.
std::vector<Posizione> CercaTagli(Spezzata spezzata, std::span<const Segmento> corde,
                                  std::span<const FiguraPiana> riferimenti)
{
    std::vector<Posizione> tagli;
    const IndiceLati indice(corde);
    for (const FiguraPiana& riferimento : riferimenti) {
        // The index narrows the search to chords near the extents of the reference. A cut on a
        // shared vertex may be found from both chords, but the duplicates are equal and don't
        // change which cuts are next to the pick.
        indice.Cerca(IngombroFigura(riferimento), [&](std::size_t corda) {
            for (const Punto2D punto : CercaIncontri(corde[corda], {&riferimento, 1}))
                if (!AUnEstremo(spezzata, punto))
                    tagli.push_back(SullaCorda(spezzata, static_cast<int>(corda), punto));
        });
    }
    // Cuts are gathered reference by reference, and the binary search in TagliaSpezzata needs them
    // in chain order.
    std::sort(tagli.begin(), tagli.end());
    return tagli;
}

LineaPresa FinoAllAngolo(LineaPresa linea, Punto2D angolo, bool incrociate)
{
    const Segmento pianta{linea.Inizio.XY(), linea.Fine.XY()};
    // A line that already ends at the corner stays whole, wherever it was picked.
    const bool decideLaPresa = incrociate && !Coincidono(angolo, pianta.Inizio) && !Coincidono(angolo, pianta.Fine);
    // A negative product means the pick lies on the start's side of the corner, so the far end
    // moves. For a line from (0, 0) to (10, 0) with its corner at (4, 0), a pick at (8, 0) gives
    // 40: the start moves and the part from 4 to 10 stays.
    const bool muoveLaFine =
        decideLaPresa ? ProdottoScalare(linea.Presa - angolo, pianta.Vettore()) < 0 : PiuVicinoAllaFine(pianta, angolo);
    (muoveLaFine ? linea.Fine : linea.Inizio) = PuntoInQuota(linea.Inizio, linea.Fine, angolo);
    return linea;
}

} // namespace

Punto3D PuntoInQuota(const Punto3D& da, const Punto3D& a, Punto2D punto)
{
    // One missing height is enough to leave the result without one, as there is nothing to
    // interpolate between.
    if (da.Z == QuotaMancante || a.Z == QuotaMancante)
        return ConQuota(punto, QuotaMancante);
    const Punto2D vettore = a.XY() - da.XY();
    // From (0, 0, 0) to (10, 0, 5), the point (20, 0) gives 200 / 100 = 2 and a height of 10. The
    // two ends must differ in plan, since their squared distance is the divisor.
    const double frazione = ProdottoScalare(punto - da.XY(), vettore) / ProdottoScalare(vettore, vettore);
    return ConQuota(punto, da.Z + (a.Z - da.Z) * frazione);
}

std::vector<Porzione> TagliaSpezzata(Spezzata spezzata, std::span<const FiguraPiana> riferimenti, Punto2D presa)
{
    const std::vector<Segmento> corde = CordeDi(spezzata);
    const std::vector<Posizione> tagli = CercaTagli(spezzata, corde, riferimenti);
    if (tagli.empty())
        return {};

    const int corda = CordaPresa(spezzata, corde, presa);
    // The piece was chosen by its drawn arc, but the place is taken on the chord, because the cuts
    // are measured there too.
    const Posizione posizione = SullaCorda(spezzata, corda, PuntoPiuVicino(corde[corda], presa));
    // With cuts at 30 and 70 on a line of length 100, a pick at 50 leaves 0 to 30 and 70 to 100. A
    // pick at 10 has no cut before it and leaves just 30 to 100.
    const auto dopo = std::lower_bound(tagli.begin(), tagli.end(), posizione);
    std::vector<Porzione> porzioni;
    if (dopo != tagli.begin())
        porzioni.push_back({AlVertice(spezzata, 0), dopo[-1]});
    if (dopo != tagli.end())
        porzioni.push_back({*dopo, InFondo(spezzata)});
    return porzioni;
}

std::vector<Porzione> SpezzaSpezzata(Spezzata spezzata, Punto2D presa, double apertura)
{
    const std::vector<Segmento> corde = CordeDi(spezzata);
    if (corde.empty())
        return {};
    const int corda = CordaPresa(spezzata, corde, presa);
    const std::optional<Arco> arco = CalcolaArcoDaBulge(corde[corda], spezzata[corda].Bulge);
    const double distanza =
        arco ? CalcolaDistanzaPuntoArco(presa, *arco) : CalcolaDistanzaPuntoSegmento(presa, corde[corda]);
    // The tolerance is the least opening, so an opening of 0 still accepts a pick on the piece
    // itself.
    if (distanza >= std::max(apertura, TolleranzaGeometrica))
        return {};
    const std::optional<Punto2D> piede =
        arco ? PuntoSullArco(*arco, presa) : PiedePerpendicolareSegmento(presa, corde[corda]);
    if (!piede || AUnEstremo(spezzata, *piede))
        return {};

    // A snapped point is kept to the last digit.
    const Punto2D punto = Coincidono(presa, *piede) ? presa : *piede;
    Posizione rottura = SullaCorda(spezzata, corda, punto);
    // At a vertex the arcs on both sides stay whole; only a point inside an arc needs its bulge
    // divided.
    if (arco && !rottura.SulVertice())
        rottura.Bulge = BulgeDelleParti(corde[corda], spezzata[corda].Bulge, *arco, punto);
    return {{AlVertice(spezzata, 0), rottura}, {rottura, InFondo(spezzata)}};
}

std::optional<Punto3D> ProlungaSegmento(const Punto3D& da, const Punto3D& estremo,
                                        std::span<const FiguraPiana> riferimenti)
{
    const Retta retta{estremo.XY(), estremo.XY() - da.XY()};
    const auto avanti = [&](Punto2D punto) { return ProdottoScalare(punto - retta.Origine, retta.Direzione); };
    std::vector<Punto2D> incontri = CercaIncontri(retta, riferimenti);
    // Meetings behind the end, or at it, don't lengthen anything. A line that already touches one
    // reference goes on to the next.
    std::erase_if(incontri, [&](Punto2D punto) { return avanti(punto) < 0 || Coincidono(punto, retta.Origine); });
    if (incontri.empty())
        return std::nullopt;
    return PuntoInQuota(da, estremo, std::ranges::min(incontri, {}, avanti));
}

std::optional<std::array<LineaPresa, 2>> RaccordaLinee(const LineaPresa& prima, const LineaPresa& seconda)
{
    const Segmento a{prima.Inizio.XY(), prima.Fine.XY()};
    const Segmento b{seconda.Inizio.XY(), seconda.Fine.XY()};
    const std::optional<Punto2D> angolo = IntersecaRette(a.Sostegno(), b.Sostegno());
    if (!angolo)
        return std::nullopt;
    // The lines cross only if the corner lies within both; one answer serves the two lines, so
    // that they follow the same rule.
    const bool incrociate = a.Abbraccia(*angolo) && b.Abbraccia(*angolo);
    return std::array{FinoAllAngolo(prima, *angolo, incrociate), FinoAllAngolo(seconda, *angolo, incrociate)};
}

} // namespace korvine
