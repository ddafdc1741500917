// The commands that measure the drawing without changing it: coordinates, distance, area and angle.
#pragma once

#include "cad/core/Comando.h"

#include <QString>

namespace korvine {

/// Starts the steps of `codice` with nothing selected, and asks for a point with the translated `richiesta`.
void AvviaComandoInterroga(Comando codice, const QString& richiesta);

void RegistraComandiInterrogazioni();

} // namespace korvine
