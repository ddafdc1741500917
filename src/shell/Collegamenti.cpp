#include "shell/Collegamenti.h"

#include "cad/core/Comandi.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawingfiles/ComandiDrawingFiles.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/ComandiEntities.h"
#include "platform/Traduttore.h"
#include "shell/FinPrincipale.h"
#include "shell/SalvataggioAutomatico.h"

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
    auto* salvataggio = new SalvataggioAutomatico(&finestra, SalvaAutomaticamente);
    finestra.AlSincronizza([salvataggio] { salvataggio->Sincronizza(); });
}

} // namespace korvine
