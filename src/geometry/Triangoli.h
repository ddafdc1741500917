// Measures of a triangle of the terrain.
#pragma once

#include "geometry/Punto.h"

namespace korvine {

/// The centroid, in plan.
Punto2D BaricentroTriangolo(const Punto3D& a, const Punto3D& b, const Punto3D& c);

/// The angle between the triangle's plane and the horizontal, from 0 to a right angle. A triangle that is not level
/// and whose vertices lie on one line in plan is vertical.
double PendenzaTriangolo(const Punto3D& a, const Punto3D& b, const Punto3D& c);

} // namespace korvine
