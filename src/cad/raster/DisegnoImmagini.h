// Paints the placed images on the screen and on the plot.
#pragma once

namespace korvine {

class Tela;

/// On a canvas that shows `Vista`. A page gets the pictures and their frames, without fills and outlines.
void DisegnaImmagini(Tela& tela);

} // namespace korvine
