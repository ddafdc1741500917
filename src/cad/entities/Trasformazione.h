// An entity of any kind moved, turned, scaled or copied.
#pragma once

#include "cad/core/Comando.h"
#include "cad/entities/PosaBlocco.h"

namespace korvine {

/// Scales along the world axes and turns about `Base`, and carries that point to `Posa.Punto`.
struct Trasformazione {
    Punto3D Base = {};
    PosaBlocco Posa = {};

    /// Level when either point has no height.
    static Trasformazione Spostamento(const Punto3D& da, const Punto3D& a);
    static Trasformazione Rotazione(Punto2D centro, double angolo);

    /// A point without a height stays without.
    Punto3D operator()(const Punto3D& punto) const;
};

/// One record, with its islands. A move changes nothing but points, and a fill keeps its pattern's scale and angle.
/// Unequal scales make an ellipse of an arc or a circle, but leave the arcs of a polyline circular and slant neither a
/// text nor a block. A mirrored text has a negative width factor.
void TrasformaRecord(InfoEntita& record, const Trasformazione& trasforma);
/// All the records of an entity: `TrasformaEntita(ModificaEntita(timbro, i), trasforma)`.
void TrasformaEntita(std::span<InfoEntita> entita, const Trasformazione& trasforma);

/// Moves the records of an entity, which lie in no list, into the drawing as a new one: with new handles, unselected
/// and as if drawn by hand. Gives the index of its head.
int AggiungiCopia(std::span<InfoEntita> copia, Timbro operazione);

} // namespace korvine
