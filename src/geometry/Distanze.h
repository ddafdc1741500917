// How far a point is from a figure, and where the perpendicular from it lands.
#pragma once

#include "geometry/Figure.h"

#include <optional>

namespace korvine {

double CalcolaDistanza3D(const Punto3D& a, const Punto3D& b);

/// A line without a direction counts as its one point.
double CalcolaDistanzaPuntoRetta(Punto2D punto, const Retta& retta);
double CalcolaDistanzaPuntoSegmento(Punto2D punto, const Segmento& segmento);
double CalcolaDistanzaPuntoCerchio(Punto2D punto, const Cerchio& cerchio);
double CalcolaDistanzaPuntoArco(Punto2D punto, const Arco& arco);

/// The point of the line nearest to `punto`.
Punto2D PiedePerpendicolareRetta(Punto2D punto, const Retta& retta);

/// Nothing when the foot falls beyond an end, or the segment has no length.
std::optional<Punto2D> PiedePerpendicolareSegmento(Punto2D punto, const Segmento& segmento);

} // namespace korvine
