// Breaking an entity in two.
#pragma once

#include "cad/core/Comando.h"
#include "geometry/Punto.h"

namespace korvine {

/// Splits the entity with that head where it passes `presa`; a circle becomes an arc of a whole turn from there.
/// False when nothing changed.
bool SpezzaEntitaSelezionata(Timbro operazione, int indice, Punto2D presa);

} // namespace korvine
