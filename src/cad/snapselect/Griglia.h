// The grid: dots along the UCS axes between two corners, the snap to them, and the command that sets them.
#pragma once

#include "geometry/Punto.h"

#include <optional>

namespace korvine {

class Tela;

/// Draws nothing while the grid is off, or its dots would be two pixels apart or less.
void DisegnaGriglia(Tela& tela);

/// The exact node nearest to a world point, at any zoom; nothing outside the limits or without a step.
std::optional<Punto2D> AgganciaAllaGriglia(Punto2D punto);

void AvviaComandoGriglia();

void RegistraComandiGriglia();

} // namespace korvine
