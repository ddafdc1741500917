// TRATTEGGIO: a hatch bounded by the selected lines and polylines.
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/drawcommands/CampituraCorrente.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/entities/Riempimenti.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/Selezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

void AvviaComandoTratteggio()
{
    if (Database.TratteggioCorrente == RiempimentoNessuno)
        ScriviMessaggio("Nessun tratteggio selezionato");
    else
        SelezionaPoiAgisci(Comando::Tratteggio, Frase("TRATTEGGIO: Selezionare le entità"));
}

void TratteggiaSelezione()
{
    ScriviMessaggio(TraduciFormato("TRATTEGGIO: %s entità selezionate", Database.ContatoreSelezionati));
    CreaTratteggioDaSelezione(AttributiCorrenti(StatoComando.Operazione), CampituraCorrente());
    // The boundaries are used up, as the selection of every command that acts on one: a save that follows is of
    // the whole drawing again.
    DeselezionaTutto();
}

} // namespace

void RegistraComandoTratteggio()
{
    RegistraComando({Comando::Tratteggio, Frase("Disegna tratteggio"), AvviaComandoTratteggio});
    PassiComando passi = PassiDiSelezione(TratteggiaSelezione);
    passi.Ripresa = Frase("Ripreso comando TRATTEGGIO");
    RegistraPassi(Comando::Tratteggio, std::move(passi));
}

} // namespace korvine
