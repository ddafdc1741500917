#include "geometry/SegmentiSovrapposti.h"

#include "geometry/Distanze.h"
#include "geometry/Intersezioni.h"

#include <algorithm>

namespace korvine {
namespace {

bool Uguali(const Punto3D& a, const Punto3D& b)
{
    return QuasiZero((a - b).XY()) && QuasiZero(a.Z - b.Z);
}

bool Precede(Punto2D a, Punto2D b)
{
    return QuasiZero(a.X - b.X) ? a.Y < b.Y : a.X < b.X;
}

} // namespace

bool VerificaSegmentiCoincidenti(const Punto3D& a1, const Punto3D& b1, const Punto3D& a2, const Punto3D& b2)
{
    return (Uguali(a1, a2) && Uguali(b1, b2)) || (Uguali(a1, b2) && Uguali(b1, a2));
}

DuePunti IntersecaSegmentiSovrapposti(const Segmento& a, const Segmento& b)
{
    DuePunti comuni;
    if (!a.Ingombro().Allargato(TolleranzaGeometrica).Tocca(b.Ingombro()))
        return comuni;

    // Ends first: a computed crossing of two nearly parallel sides can miss their shared corner by far.
    std::array estremi{std::pair{a.Inizio, b}, std::pair{a.Fine, b}, std::pair{b.Inizio, a}, std::pair{b.Fine, a}};
    std::ranges::sort(estremi, Precede, &std::pair<Punto2D, Segmento>::first);
    for (const auto& [estremo, altro] : estremi)
        if (QuasiZero(CalcolaDistanzaPuntoSegmento(estremo, altro)) &&
            (comuni.empty() || !Coincidono(comuni[0], estremo)))
            comuni.Aggiungi(estremo);
    if (comuni.empty())
        if (const std::optional<Punto2D> incrocio = IntersecaSegmenti(a, b))
            comuni.Aggiungi(*incrocio);
    return comuni;
}

} // namespace korvine
