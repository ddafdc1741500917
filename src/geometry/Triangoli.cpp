#include "geometry/Triangoli.h"

#include "geometry/Angoli.h"

namespace korvine {

Punto2D BaricentroTriangolo(const Punto3D& a, const Punto3D& b, const Punto3D& c)
{
    return a.XY() + ((b - a).XY() + (c - a).XY()) / 3;
}

double PendenzaTriangolo(const Punto3D& a, const Punto3D& b, const Punto3D& c)
{
    const Punto3D u = b - a;
    const Punto3D v = c - a;
    if (QuasiZero(u.Z) && QuasiZero(v.Z))
        return 0;
    const double doppiaArea = ProdottoVettoriale(u.XY(), v.XY());
    if (QuasiZero(doppiaArea))
        return PiGreco / 2;
    return std::atan2(Lunghezza(u.XY() * v.Z - v.XY() * u.Z), std::abs(doppiaArea));
}

} // namespace korvine
