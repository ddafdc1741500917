// The markers that show where a click would land, on a canvas that shows `Vista`.
#pragma once

#include "cad/snapselect/Osnap.h"

namespace korvine {

class Tela;

/// The shape of the snap's kind and, if the settings ask for it, its name.
void DisegnaMarcatoreOsnap(Tela& tela, const PuntoOsnap& osnap);

/// A square with a cross, for a node of the grid.
void DisegnaMarcatoreCursore(Tela& tela, Punto2D nodo);

} // namespace korvine
