// The box that shows the job's base colour and lets the user choose another, shared by the drawing dialogs.
#pragma once

#include "cad/widgets/Modulo.h"

namespace korvine {

/// `colore` must outlive the form; it follows the job's colour after every choice. With `conPulsante` a
/// "Cambia colore" button opens the same choice as a click on the swatch.
Elemento GruppoColoreLavoro(Modulo& modulo, Colore& colore, bool conPulsante);

} // namespace korvine
