/*
 * Smooths polylines by setting a mark on the first record of each selected one and leaving its
 * vertices where they are. The command announces what is already selected, then hands over to the
 * selection steps, which call back once the selection is made. Selected entities of other kinds
 * are passed over and reported as ignored.
 */
#include "cad/editing/Arrotonda.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/editing/Selezionate.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// The other kinds stay selected.
int EseguiArrotonda(Timbro timbro)
{
    const Clessidra clessidra;
    int arrotondate = 0;
    for (const int testa : TesteSelezionate(ConCongelate::Si)) {
        if (Database.ListaEntita[testa].TipoEntita != Genere::Polilinea)
            continue;
        const std::span<InfoEntita> polilinea = ModificaEntita(timbro, testa);
        polilinea.front().FattoreLarghezza = 1; // see Curva()
        // The selection is cleared record by record here, so the caller must lower the count of
        // selected entities by the number returned.
        for (InfoEntita& record : polilinea)
            record.StatoSelezione = NonSelezionato;
        ++arrotondate;
    }
    return arrotondate;
}

void ArrotondaSelezione()
{
    const int arrotondate = EseguiArrotonda(StatoComando.Operazione);
    // The compound assignment also yields the new count: with 5 selected and 3 polylines among
    // them, both the count and `ignorate` become 2.
    const int ignorate = Database.ContatoreSelezionati -= arrotondate;
    AggiornaElenchiDaSelezione();
    if (arrotondate == 0)
        ScriviMessaggio("Impossibile arrotondare le entità selezionate!");
    else if (ignorate > 0)
        ScriviMessaggio(TraduciFormato("%s entità arrotondate - %s entità ignorate", arrotondate, ignorate));
    else
        ScriviMessaggio(TraduciFormato("%s entità arrotondate", arrotondate));
}

void AvviaComandoArrotonda()
{
    AnnullaComandoCorrente();
    if (Database.ContatoreSelezionati > 0)
        ScriviMessaggio(TraduciFormato("ARROTONDA: Trovati %s", Database.ContatoreSelezionati));
    SelezionaPoiAgisci(Comando::Arrotonda, Frase("ARROTONDA: Selezionare le polilinee"));
}

} // namespace

void RegistraComandoArrotonda()
{
    RegistraComando({Comando::Arrotonda, Frase("Arrotonda"), AvviaComandoArrotonda});
    // An empty selection is accepted too, and then ends in the message for zero smoothed entities.
    RegistraPassi(Comando::Arrotonda, PassiDiSelezione(ArrotondaSelezione, SelezioneVuota::Accettata, "O"));
}

} // namespace korvine
