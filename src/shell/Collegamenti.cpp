#include "shell/Collegamenti.h"

#include "cad/core/Comandi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawingfiles/ComandiDrawingFiles.h"
#include "cad/entities/ComandiEntities.h"
#include "platform/Traduttore.h"
#include "shell/FinPrincipale.h"

namespace korvine {

void CreaElencoComandi()
{
    RegistraComando({Comando::Nessuno, Frase("Nessun comando"), QApplication::beep, GruppoComandi::Nessuno});
    RegistraComandiEntities();
    RegistraComandiDrawCommands();
    RegistraComandiDrawingFiles();
}

void CompletaFinestra(TFinPrincipale& finestra)
{
    finestra.setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace korvine
