/*
 * Shows a property form for each selected entity in turn. The command gathers a selection, writes
 * how many entities it holds and walks through them, applying each draft before the next form
 * opens. A hook offers the same walk to other code, with an empty stamp.
 */
#include "cad/dialogs/properties/ComandoProprieta.h"

#include "cad/core/Agganci.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/dialogs/properties/ui/FinestreProprieta.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// Looked up afresh for each form, since closing a polyline moves the records after it.
std::vector<int> TesteSelezionate()
{
    std::vector<int> teste;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->Selezionata() && entita->TipoEntita != Genere::Isola)
            teste.push_back(entita.Indice());
    return teste;
}

void EditaProprietaSelezione(Timbro timbro)
{
    const int conta = static_cast<int>(TesteSelezionate().size());
    // Stepping back from the first form gives -1 and stepping on from the last gives `conta`;
    // either ends the loop.
    for (int posizione = 0; posizione >= 0 && posizione < conta;) {
        const int indice = TesteSelezionate()[posizione];
        Bozza bozza(Database.ListaEntita.EntitaIn(indice));
        const Prosegui scelta = MostraProprieta(bozza, {posizione + 1, conta});
        // Applied before the choice is examined, so closing the form keeps its changes too.
        bozza.Applica(indice, timbro);
        if (scelta == Prosegui::Chiudi)
            return;
        posizione += scelta == Prosegui::Successivo ? 1 : -1;
    }
}

void ElencaSelezione()
{
    ScriviMessaggio(TraduciFormato("LISTA: %s entità selezionate", Database.ContatoreSelezionati));
    // Passes the stamp of the running command, so that the changes of all its forms belong to one
    // operation.
    EditaProprietaSelezione(StatoComando.Operazione);
}

void ModificaProprieta()
{
    SelezionaPoiAgisci(Comando::Proprieta, Frase("LISTA: Selezionare le entità"));
}

} // namespace

void RegistraComandoProprieta()
{
    RegistraComando({Comando::Proprieta, Frase("Modifica proprietà - Edita"), ModificaProprieta});
    RegistraPassi(Comando::Proprieta, PassiDiSelezione(ElencaSelezione, SelezioneVuota::Accettata));
    Agganci.EditaProprietaSelezione = [] { EditaProprietaSelezione({}); };
}

} // namespace korvine
