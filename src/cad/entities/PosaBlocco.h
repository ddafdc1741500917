// How a block reference carries the records of its definition into the world.
#pragma once

#include "cad/core/Entita.h"

namespace korvine {

struct PosaBlocco {
    Punto3D Punto = {};
    Punto3D Scala = {1, 1, 1};
    double Rotazione = 0;
};

inline PosaBlocco PosaDi(const InfoEntita& riferimento)
{
    return {riferimento.P1, riferimento.P2, riferimento.Angolo1};
}

/// Scales, turns and moves a point that is given relative to the definition's base point.
Punto3D TrasformaPuntoBlocco(const Punto3D& relativo, const PosaBlocco& posa);

/// Turns a record of a definition into its image in the world. Unequal scales make an ellipse of an arc or a circle,
/// but leave the arcs of a polyline circular. A mirrored text has a negative width factor.
void TrasformaRecordBlocco(InfoEntita& record, const Punto3D& base, const PosaBlocco& posa);

} // namespace korvine
