// The command by which a calibration takes points from the drawing while its window is closed.
#pragma once

#include "cad/core/Database.h"
#include "cad/core/Passi.h"

#include <optional>

namespace korvine {

struct RaccoltaPunti {
    Comando Codice = Comando::Nessuno;
    const char* Titolo = ""; ///< Mark it with `Frase`.
    InfoLayer Layer;         ///< Added, if it has a name and is missing, at the first input.
    /// The name of the point that is asked for; nothing once all have been given.
    std::function<std::optional<QString>()> Prossimo;
    std::function<void(Punto2D)> Accetta;
    /// Goes back to the window, after the last point or the right button.
    std::function<void()> Concludi;
    /// The line for the right button, in place of the usual one.
    std::function<QString()> Congedo;
};

void AvviaRaccoltaPunti(RaccoltaPunti raccolta);
void RegistraPassiRaccolta();

} // namespace korvine
