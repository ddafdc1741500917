/*
 * Registers the redraw command, which has no steps and directly regenerates the drawing.
 */
#include "cad/entities/ComandiEntities.h"

#include "cad/core/Comandi.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"

namespace korvine {

void RegistraComandiEntities()
{
    RegistraComando({.Id = Comando::Ridisegna, .Nome = Frase("Ridisegna"), .Avvia = RigeneraDisegno});
}

} // namespace korvine
