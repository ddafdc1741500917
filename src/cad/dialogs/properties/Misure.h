// What the property forms derive from an entity, in the UCS.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Ellisse.h"

namespace korvine {

Punto3D InUcs(const Punto3D& punto);
Ellisse EllisseInUcs(const InfoEntita& ellisse);
/// The centre and the angles are the UCS's; the radius stays in drawing units.
Arco ArcoInUcs(const InfoEntita& arco);

struct MisureContorno {
    double Area = 0;
    double Lunghezza2D = 0;
    double Lunghezza3D = 0;
};

/// Bulges count as arcs. The area is that closed by a straight side, which the lengths leave out.
MisureContorno MisuraPolilinea(std::span<const InfoEntita> vertici);
/// Of an area or a 3D face, without its islands.
MisureContorno MisuraLati(std::span<const InfoEntita> lati);

} // namespace korvine
