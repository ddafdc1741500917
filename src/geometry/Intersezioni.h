// Where lines, segments, circles and arcs meet.
//
// Parallel or concentric figures never meet, even when they overlap. Of two points the one further east comes first,
// or the upper one when they lie on a vertical line; an exact tangent gives its point twice.
#pragma once

#include "geometry/Figure.h"
#include "geometry/PuntiComuni.h"

#include <optional>

namespace korvine {

std::optional<Punto2D> IntersecaRette(const Retta& a, const Retta& b);
std::optional<Punto2D> IntersecaRettaSegmento(const Retta& retta, const Segmento& segmento);
std::optional<Punto2D> IntersecaSegmenti(const Segmento& a, const Segmento& b);

DuePunti IntersecaRettaCerchio(const Retta& retta, const Cerchio& cerchio);
DuePunti IntersecaSegmentoCerchio(const Segmento& segmento, const Cerchio& cerchio);
DuePunti IntersecaRettaArco(const Retta& retta, const Arco& arco);
DuePunti IntersecaSegmentoArco(const Segmento& segmento, const Arco& arco);

DuePunti IntersecaCerchi(const Cerchio& a, const Cerchio& b);
DuePunti IntersecaCerchioArco(const Cerchio& cerchio, const Arco& arco);
DuePunti IntersecaArchi(const Arco& a, const Arco& b);

/// The part of the segment inside the box, running the same way. An end that is inside comes back unchanged.
std::optional<Segmento> RitagliaSegmento(const Segmento& segmento, const Rettangolo& finestra);

} // namespace korvine
