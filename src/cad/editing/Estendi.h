// Extending an entity to the selected ones.
#pragma once

#include "cad/core/Comando.h"
#include "geometry/Punto.h"

namespace korvine {

/// Lengthens the entity with that head, at the end that `presa` chooses, as far as the nearest selected entity.
/// False when nothing changed.
bool EstendiEntitaSelezionata(Timbro operazione, int indice, Punto2D presa);

} // namespace korvine
