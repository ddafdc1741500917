/*
 * Deletes the selected entities under the stamp of the running command and reports how many went.
 * The command asks for a selection first, and the deletion runs as the follow-up of the selection
 * steps.
 */
#include "cad/editing/Cancella.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void CancellaSelezione()
{
    const Clessidra clessidra;
    AggiornaStatoOggetti();
    // The total is read before the deletion because the number reported is a difference: 120
    // entities before and 117 after give 3.
    const int prima = Database.ContatoreEntita;
    CancellaEntitaMarcate(Selezionato, StatoComando.Operazione);
    ScriviMessaggio(TraduciFormato("CANCELLA: %s entità cancellate", prima - Database.ContatoreEntita));
}

void AvviaComandoCancella()
{
    SelezionaPoiAgisci(Comando::Cancella, Frase("CANCELLA: Selezionare le entità"));
}

} // namespace

void RegistraComandoCancella()
{
    RegistraComando({Comando::Cancella, Frase("Cancella"), AvviaComandoCancella});
    RegistraPassi(Comando::Cancella, PassiDiSelezione(CancellaSelezione));
}

} // namespace korvine
