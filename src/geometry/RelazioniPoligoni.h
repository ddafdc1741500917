// How two polygons lie to each other, and what they have in common.
#pragma once

#include "geometry/Poligono.h"

namespace korvine {

struct ConteggioVertici {
    std::size_t Interni = 0;
    std::size_t SulBordo = 0;
    std::size_t Esterni = 0;
};

enum class Contatto { Nessuno = 0, Tocco = 1, Incrocio = 2 };

/// The second polygon, seen from the first.
enum class Relazione {
    Separato = 0,
    Interno = 1,
    InternoSulBordo = 2, ///< Also one around the first, when all the first's vertices lie on it.
    EsternoOAttorno = 3, ///< Outside and touching, or around the first.
    Uguale = 4,
    Incrociato = 5,
};

/// Where the vertices of `q`, the closing one included, lie against `p`.
ConteggioVertici ClassificaVertici(const CPolig& p, const CPolig& q, ConIsole isole);

/// Of the outer rings.
Contatto ContattoBordi(const CPolig& p, const CPolig& q);

/// The same points, in either direction and from any start. Islands are compared in their order.
bool PoligoniUguali(const CPolig& p, const CPolig& q, ConIsole isole);

Relazione RelazionePoligoni(const CPolig& p, const CPolig& q, ConIsole isole);

/// The parts inside both outer rings and in no island: simple closed rings, clockwise with counter-clockwise islands.
/// A polygon that lies wholly in the other comes back as it is, only normalised.
std::vector<CPolig> IntersecaPoligoni(const CPolig& a, const CPolig& b);

} // namespace korvine
