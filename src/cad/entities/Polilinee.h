// Polyline entities: their vertices, the segments and arcs between them, and their smoothed form.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"
#include "geometry/Archi.h"

#include <ranges>

namespace korvine {

struct Vertice {
    Punto3D Punto;
    double Bulge = 0; ///< Of the piece that starts here.
};

/// A whole polyline. It is closed when its last vertex repeats the first.
int CreaPolilinea(const Attributi& attributi, std::span<const Vertice> vertici);
int CreaPolilinea(const Attributi& attributi, std::span<const Punto3D> punti);
int CreaPolilinea(const Attributi& attributi, std::span<const Punto2D> punti, double quota = 0);

/// Starts an open polyline that grows a vertex at a time; `AggiornaEstensione` measures it when it is complete.
int CreaTestaPolilinea(const Attributi& attributi);
/// Appends a vertex to the polyline that ends the list. The piece that leads to it takes its layer, colour and
/// linetype.
void CreaVerticePolilinea(const Attributi& attributi, const Vertice& vertice);
/// Marks the polyline as closed when its last vertex is exactly its first, and as open otherwise.
void ImpostaChiusuraPolilinea(int indiceTesta);

/// What lies between two consecutive vertices. Its colour, layer and linetype are those of `Da`.
struct TrattoPolilinea {
    const InfoEntita& Da;
    const InfoEntita& A;

    Segmento Corda() const { return {Da.P1.XY(), A.P1.XY()}; }
    /// Nothing for a straight piece. With a negative bulge the arc runs from `A` to `Da`.
    std::optional<Arco> Curva() const
    {
        return Da.Bulge() == 0 ? std::nullopt : CalcolaArcoDaBulge(Corda(), Da.Bulge());
    }
};

/// `for (const TrattoPolilinea tratto : TrattiDi(polilinea))`; smoothing is not looked at.
inline auto TrattiDi(const Entita& polilinea)
{
    const std::span<const InfoEntita> vertici = polilinea.Seguito();
    return vertici.first(vertici.empty() ? 0 : vertici.size() - 1) | std::views::transform([](const InfoEntita& da) {
               return TrattoPolilinea{da, (&da)[1]};
           });
}

/// The chain that stands for a smoothed polyline: each corner cut and rounded as the settings say.
std::vector<Punto3D> CalcolaPuntiPolilineaCurva(const Entita& polilinea);

/// The piece as it is drawn: from `Da` to `A`, an arc cut into the chords of `PrecisioneCerchi`. Along an arc the
/// height runs evenly from one vertex to the next.
std::vector<Punto3D> CatenaTratto(const TrattoPolilinea& tratto);

/// The chain that the polyline is drawn as: its pieces one after the other, or the smoothed chain. A closed
/// polyline's chain ends where it starts.
std::vector<Punto3D> CatenaPolilinea(const Entita& polilinea);

void DisegnaPolilinea(Pittore& pittore, const Entita& polilinea);
Estensione EstensionePolilinea(const Entita& polilinea);

} // namespace korvine
