/*
 * Scales a vector along the block's own axes before turning it, then adds the insertion point;
 * heights are scaled but not turned.
 */
#include "cad/entities/PosaBlocco.h"

namespace korvine {

Punto2D TrasformaVettore(Punto2D vettore, const PosaBlocco& posa)
{
    const Punto2D asseX = Versore(posa.Rotazione);
    return asseX * (vettore.X * posa.Scala.X) + Perpendicolare(asseX) * (vettore.Y * posa.Scala.Y);
}

Punto3D TrasformaPuntoBlocco(const Punto3D& relativo, const PosaBlocco& posa)
{
    return posa.Punto + ConQuota(TrasformaVettore(relativo.XY(), posa), relativo.Z * posa.Scala.Z);
}

} // namespace korvine
