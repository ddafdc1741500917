// How selected entities are shown: drawn again dotted in the background colour, with grips on their notable points.
#pragma once

namespace korvine {

class Tela;

/// Over a canvas that already shows the drawing.
void EvidenziaSelezione(Tela& tela);

} // namespace korvine
