// The settings window of a table editor: the font of its grid.
#pragma once

#include "cad/widgets/Elemento.h"

#include <QFont>

namespace korvine {

class Modulo;

/// The font changes whichever button closes the window; the result tells whether it was Ok. `altreRighe` makes any
/// rows of the caller's own.
bool MostraFonteGriglia(QFont& fonte, const std::function<Elementi(Modulo&)>& altreRighe = {});

} // namespace korvine
