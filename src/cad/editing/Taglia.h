// Trimming an entity at the selected ones.
#pragma once

#include "cad/core/Comando.h"
#include "geometry/Punto.h"

namespace korvine {

/// Removes the piece that holds `presa` from the entity with that head; an area instead takes in the selected areas
/// as islands. False when nothing changed.
bool TagliaEntitaSelezionata(Timbro operazione, int indice, Punto2D presa);

} // namespace korvine
