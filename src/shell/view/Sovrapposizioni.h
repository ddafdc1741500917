// The figures that follow the pointer over the drawing.
#pragma once

#include "cad/core/Vista.h"

namespace korvine {

class Tela;

/// Draws the running command's rubber band and translucent window and, if the pointer is `dentro` the view, the
/// crosshair.
void DisegnaSovrapposizioni(Tela& tela, Pixel puntatore, bool dentro);

} // namespace korvine
