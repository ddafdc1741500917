// The geometry of trimming, extending and breaking arcs, circles and ellipses, each taken as an elliptic arc.
//
// Every arc given back starts in [0, 2π) and ends above its start, by a whole turn at most.
#pragma once

#include "geometry/Ellisse.h"

namespace korvine {

/// The one or two arcs that stay when the stretch between the cuts on either side of `presa` goes; none when there
/// is no cut but at the ends.
std::vector<Ellisse> TagliaArco(const Ellisse& arco, std::span<const Punto2D> tagli, Punto2D presa);

/// The same for a whole turn that has no ends. Nothing unless it is cut in two places.
std::optional<Ellisse> TagliaAnello(const Ellisse& anello, std::span<const Punto2D> tagli, Punto2D presa);

/// The arc with its end nearer to `presa` moved to the nearest of the points that lie in its gap.
std::optional<Ellisse> ProlungaArco(const Ellisse& arco, std::span<const Punto2D> incontri, Punto2D presa);

/// The two arcs on either side of the ray from the centre through `presa`; none when that passes no inner point.
std::vector<Ellisse> SpezzaArco(const Ellisse& arco, Punto2D presa);

/// The whole turn that starts and ends on that ray.
Ellisse SpezzaAnello(const Ellisse& anello, Punto2D presa);

} // namespace korvine
