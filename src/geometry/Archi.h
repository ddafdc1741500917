// Circles and arcs built from points, and the arcs that polylines store as a bulge.
//
// A bulge is the tangent of a quarter of the swept angle: positive when the arc turns counter-clockwise from the first
// point to the second, 0 for a straight segment.
#pragma once

#include "geometry/Figure.h"

#include <optional>

namespace korvine {

/// Nothing when the points are aligned or two of them coincide.
std::optional<Cerchio> CalcolaCerchio3Punti(Punto2D a, Punto2D b, Punto2D c);

/// The arc over `corda`, its end angle above its start: for a negative bulge it runs from the second point to the
/// first. Nothing when the segment is straight, within the tolerance, or has no length.
std::optional<Arco> CalcolaArcoDaBulge(const Segmento& corda, double bulge);

struct ArcoTangente {
    double Bulge = 0;
    double DirezioneFinale = 0; ///< The tangent at the second point.
};

/// The arc over `corda` that leaves its first point along `direzione`; straight when the second lies on that line.
ArcoTangente CalcolaArcoTangente(const Segmento& corda, double direzione);

/// The bulge of the arc that runs counter-clockwise around `centro` from the chord's first point to its second.
double CalcolaBulgeArco(Punto2D centro, const Segmento& corda);

/// The swept angle, never negative.
double CalcolaAmpiezzaArcoBulge(double bulge);

/// The length along the arc, or along the chord when it is straight.
double CalcolaLunghezzaArcoBulge(const Segmento& corda, double bulge);

} // namespace korvine
