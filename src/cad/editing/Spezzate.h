// The geometry of trimming, extending, breaking and joining lines and chains of chords.
#pragma once

#include "cad/editing/Incontri.h"
#include "cad/entities/Polilinee.h"

namespace korvine {

/// The vertices of a polyline, or the two ends of a line. Its pieces are cut as straight chords, whatever their bulge.
using Spezzata = std::span<const Vertice>;

/// A place on a chain: a vertex itself, or a point inside the chord that starts there.
struct Posizione {
    int Indice = 0;
    double Distanza = 0; ///< From that vertex; exactly 0 at it.
    Punto3D Punto;
    /// Inside an arc: the bulges of its parts before and after the point.
    std::optional<std::pair<double, double>> Bulge = {};

    bool SulVertice() const { return Distanza == 0; }
    bool operator<(const Posizione& altra) const
    {
        return Indice != altra.Indice ? Indice < altra.Indice : Distanza < altra.Distanza;
    }
};

/// A part of a chain, in the chain's own direction.
struct Porzione {
    Posizione Da;
    Posizione A;
};

/// A point of the line through `da` and `a` with the height that it has there, beyond the ends too.
Punto3D PuntoInQuota(const Punto3D& da, const Punto3D& a, Punto2D punto);

/// The one or two parts that stay when the stretch between the cuts on either side of `presa` goes; none when the
/// references meet the chain only at its ends, or not at all.
std::vector<Porzione> TagliaSpezzata(Spezzata spezzata, std::span<const FiguraPiana> riferimenti, Punto2D presa);

/// The two parts on either side of the point of the chain nearest `presa`, on its arc where the piece is one; none
/// when that is an end, or further away than `apertura`.
std::vector<Porzione> SpezzaSpezzata(Spezzata spezzata, Punto2D presa, double apertura);

/// Where the segment from `da` to `estremo` first meets a reference, when it is lengthened beyond `estremo`.
std::optional<Punto3D> ProlungaSegmento(const Punto3D& da, const Punto3D& estremo,
                                        std::span<const FiguraPiana> riferimenti);

struct LineaPresa {
    Punto3D Inizio;
    Punto3D Fine;
    Punto2D Presa; ///< Where the user picked it.
};

/// Moves an end of each line to their corner. Lines that cross keep the part that was picked; others move their
/// nearer end. Nothing when they are parallel, or one has no length.
std::optional<std::array<LineaPresa, 2>> RaccordaLinee(const LineaPresa& prima, const LineaPresa& seconda);

} // namespace korvine
