// The glyphs of the contour editor's buttons, drawn here at any scale.
#pragma once

#include <QIcon>

namespace korvine {

enum class Glifo { AggiungiDaGrafica, EliminaDaGrafica, EliminaRiga, EliminaTutti, Zoom };

QIcon GlifoContorni(Glifo glifo);

} // namespace korvine
