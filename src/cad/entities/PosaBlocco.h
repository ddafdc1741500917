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

/// Scales and turns a vector.
Punto2D TrasformaVettore(Punto2D vettore, const PosaBlocco& posa);

/// Scales, turns and moves a point that is given relative to the definition's base point.
Punto3D TrasformaPuntoBlocco(const Punto3D& relativo, const PosaBlocco& posa);

} // namespace korvine
