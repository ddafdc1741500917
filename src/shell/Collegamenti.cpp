/*
 * Calls the registration function of each folder, then builds the parts of the main window and
 * subscribes them to its synchronisation. CreaElencoComandi has to run before CompletaFinestra,
 * whose user toolbars expect a full command list. Each part hands AlSincronizza a function that
 * refreshes it, and those functions also keep the menu and the toolbar alive.
 */
#include "shell/Collegamenti.h"

#include "cad/core/Agganci.h"
#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/dialogs/ComandiDialogs.h"
#include "cad/dialogs/FinestraTesto.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawingfiles/ComandiDrawingFiles.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/drawingfiles/blocks/ui/FinBlocchi.h"
#include "cad/drawingfiles/blocks/ui/PannelloBlocchi.h"
#include "cad/editing/ComandiEditing.h"
#include "cad/entities/ComandiEntities.h"
#include "cad/printing/ComandiPrinting.h"
#include "cad/raster/ComandiRaster.h"
#include "cad/snapselect/ComandiSnapSelect.h"
#include "farm/fieldlayout/ComandiFieldlayout.h"
#include "farm/gps/ComandiGps.h"
#include "farm/jobs/ComandiJobs.h"
#include "farm/jobs/survey/ui/FinScegliPunto.h"
#include "farm/points/ComandiPoints.h"
#include "farm/points/ui/FinEditaInputPunti.h"
#include "farm/prescription/ComandiPrescription.h"
#include "farm/server/ComandiServer.h"
#include "platform/Traduttore.h"
#include "shell/AzioniShell.h"
#include "shell/BarraStrumenti.h"
#include "shell/FinPrincipale.h"
#include "shell/MenuPrincipale.h"
#include "shell/SalvataggioAutomatico.h"
#include "shell/console/ElencoMessaggi.h"
#include "shell/toolbars/BarreUtente.h"

namespace korvine {

void CreaElencoComandi()
{
    // Gives the empty command an entry too, so that running it beeps.
    RegistraComando({Comando::Nessuno, Frase("Nessun comando"), QApplication::beep, GruppoComandi::Nessuno});
    RegistraComandiEntities();
    RegistraComandiDialogs();
    RegistraComandiDrawCommands();
    RegistraComandiSnapSelect();
    RegistraComandiEditing();
    RegistraComandiDrawingFiles();
    RegistraComandiPrinting();
    // The raster folder receives the choice of a job point as a function and so needs no knowledge
    // of jobs. A cancelled choice becomes an empty optional.
    RegistraComandiRaster([]() -> std::optional<InfoImgPtCal> {
        if (const auto punto = ScegliPuntoLavoro())
            return InfoImgPtCal{.Nome = punto->Nome, .Reale = punto->XY()};
        return std::nullopt;
    });
    RegistraComandiJobs();
    RegistraComandiGps();
    RegistraComandiPrescription(EditaPuntiLavoro);
    RegistraComandiPoints();
    RegistraComandiFieldlayout();
    RegistraComandiServer();
}

void CompletaFinestra(TFinPrincipale& finestra)
{
    // The window is passed as the parent, while the lambda below keeps only a plain pointer.
    auto* salvataggio = new SalvataggioAutomatico(&finestra, SalvaAutomaticamente);
    finestra.AlSincronizza([salvataggio] { salvataggio->Sincronizza(); });

    CreaGestoreBlocchi(finestra);
    finestra.AlSincronizza(RegistraGestioneBlocchi(finestra));
    RegistraAzioniShell(finestra);
    RegistraAzione("VistaFinestraDiTesto", [&finestra] {
        MostraFinestraTesto(Frase("Finestra di testo"), finestra.Messaggi().Righe(), {.NomeFile = "MESSAGES_LIST"});
    });
    // Shared pointers, because both objects must outlive this function: the lambda given to
    // AlSincronizza holds them.
    const auto menu = std::make_shared<MenuPrincipale>(finestra);
    const auto barra = std::make_shared<BarraStrumenti>(finestra, *menu);
    finestra.AlSincronizza([menu, barra] {
        // The menu goes first, since the toolbar's buttons show its actions.
        menu->Sincronizza();
        barra->Sincronizza();
    });
    // Holds a reference and no share of ownership, so it may be called only while the lambda above
    // exists.
    Agganci.MostraMenuRapido = [&menu = *menu] { menu.MostraMenuRapido(QCursor::pos()); };

    // Last, when every command is registered.
    auto* barre = new BarreUtente(finestra);
    finestra.AlSincronizza([barre] { barre->Sincronizza(); });
    // Opens 100 pixels in from the window's top left corner: with that corner at (200, 50) on the
    // screen, the menu appears at (300, 150).
    RegistraAzione("Barrestrumenti1",
                   [barre, &finestra] { barre->MostraMenu(finestra.mapToGlobal(QPoint(100, 100))); });
}

} // namespace korvine
