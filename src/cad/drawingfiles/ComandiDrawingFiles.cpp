/*
 * Puts the commands for drawing files within reach in one call: the new-drawing command is
 * registered here, the saving, opening, block-insertion and CAD-link ones by functions of their
 * own modules.
 */
#include "cad/drawingfiles/ComandiDrawingFiles.h"

#include "cad/core/Comandi.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/drawingfiles/blocks/InserimentoBlocchi.h"
#include "cad/drawingfiles/link/ui/FinAggancioCAD.h"
#include "platform/Traduttore.h"

namespace korvine {

void RegistraComandiDrawingFiles()
{
    RegistraComando({Comando::Nuovo, Frase("Nuovo disegno"), ComandoNuovoDisegno});
    RegistraComandiSalvataggio();
    RegistraComandiApertura();
    RegistraPassiInserimentoBlocchi();
    RegistraCollegamentoCAD();
}

} // namespace korvine
