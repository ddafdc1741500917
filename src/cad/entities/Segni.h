// The aids that are drawn over the drawing, on a canvas that shows `Vista`.
#pragma once

#include "geometry/Punto.h"

namespace korvine {

class Tela;

/// A grip.
void DisegnaPuntoControllo(Tela& tela, Punto2D punto);

/// Leaves a small plus, in the current colour, where a command accepted a point. It stays until the view is next
/// painted whole.
void SegnaPunto(Punto2D punto);

/// A `Selezione` is dotted when it is dragged to the left, which selects by crossing.
enum class ModoRettangolo { Semplice = 1, Selezione = 2 };

/// The rubber rectangle from `ancora` to the pointer, with the inverting pen.
void DisegnaRettangoloSelezione(Tela& tela, Punto2D ancora, Punto2D puntatore,
                                ModoRettangolo modo = ModoRettangolo::Semplice);

/// The axes of the UCS, when it is on.
void DisegnaIconaUcs(Tela& tela);

} // namespace korvine
