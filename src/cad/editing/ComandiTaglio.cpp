/*
 * Runs the trim, extend and break commands through one shared routine, each described by a
 * constant that names its function and messages. Trim and extend have two steps under two command
 * codes: first the references are selected, then entities are picked one after another. Break has
 * no references and starts with picking. After each pick the outcome is reported and the prompt is
 * shown again, so the command goes on until it is ended from elsewhere.
 */
#include "cad/editing/ComandiTaglio.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Estendi.h"
#include "cad/editing/Indicazione.h"
#include "cad/editing/Spezza.h"
#include "cad/editing/Taglia.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// What a command does to each picked entity, and what it says.
struct Intervento {
    Comando Codice;
    // Takes the stamp of the operation, the index of the entity and the place picked on it, and
    // returns whether the entity was changed.
    bool (*Esegui)(Timbro, int, Punto2D);
    const char* Richiesta;
    const char* Riuscito;
    const char* Fallito;
};

// These constants must live as long as the program, because the registered steps hold references
// to them and not copies.
const Intervento Taglio{Comando::Taglia, TagliaEntitaSelezionata, Frase("TAGLIA: Selezionare l'entità da tagliare"),
                        Frase("Entità tagliata"), Frase("Impossibile tagliare l'entità selezionata")};
const Intervento Prolungamento{Comando::Estendi, EstendiEntitaSelezionata,
                               Frase("ESTENDI: Selezionare l'entità da estendere"), Frase("Entità estesa"),
                               Frase("Impossibile estendere l'entità selezionata")};
const Intervento Rottura{Comando::Spezza, SpezzaEntitaSelezionata, Frase("SPEZZA: Selezionare l'entità da spezzare"),
                         Frase("Entità spezzata"), Frase("Impossibile spezzare l'entità selezionata")};

/// The entity is the one at `mirato`, and `presa` the place on it. Each pick is an operation of its own.
void Intervieni(const Intervento& intervento, Punto2D mirato, Punto2D presa)
{
    // The operation is opened only once an entity has been found, so a pick in empty space starts
    // none.
    if (const std::optional<int> indice = IndicaEntita(mirato)) {
        const Clessidra clessidra;
        const bool riuscito = intervento.Esegui(NuovaOperazione(intervento.Codice), *indice, presa);
        // Adds to the flag and never clears it: a failed pick after a successful one leaves the
        // drawing marked as modified.
        Database.DisegnoModificato |= riuscito;
        ScriviMessaggio(riuscito ? intervento.Riuscito : intervento.Fallito);
    }
    // Reached after a miss as well, so the prompt is the last message in each case.
    ScriviMessaggio(intervento.Richiesta);
}

// By default the same point finds the entity and marks the place on it. Steps passed in can
// replace the click handler or the cursor.
PassiComando PassiIntervento(const Intervento& intervento, PassiComando passi = {.Cursore = Puntatore::Selezione})
{
    return PassiDiIndicazione([&intervento](Punto2D punto) { Intervieni(intervento, punto, punto); }, std::move(passi));
}

void ChiediEntita(Comando codice, const char* richiesta)
{
    ProseguiCome(codice);
    ScriviMessaggio(richiesta);
}

/// What is already selected serves as the references.
void AvviaConRiferimenti(const Intervento& intervento, Comando indicazione, const char* richiestaRiferimenti)
{
    IniziaComando(intervento.Codice);
    // With a selection at hand the reference step is skipped, and the next pick already names the
    // entity to change.
    if (Database.ContatoreSelezionati > 0)
        ChiediEntita(indicazione, intervento.Richiesta);
    else
        ScriviMessaggio(richiestaRiferimenti);
}

void AvviaComandoTaglia()
{
    AvviaConRiferimenti(Taglio, Comando::TagliaEntita, Frase("TAGLIA: Selezionare le entità di riferimento"));
}

void AvviaComandoEstendi()
{
    AvviaConRiferimenti(Prolungamento, Comando::EstendiEntita, Frase("ESTENDI: Selezionare le entità di riferimento"));
}

void AvviaComandoSpezza()
{
    IniziaComando(Comando::Spezza);
    ScriviMessaggio(Rottura.Richiesta);
}

void DopoRiferimentiTaglia()
{
    ChiediEntita(Comando::TagliaEntita, Frase("TAGLIA: selezionare l'entità da tagliare"));
}

void DopoRiferimentiEstendi()
{
    ChiediEntita(Comando::EstendiEntita, Frase("ESTENDI: selezionare l'entità da estendere"));
}

void ElaboraClicSpezza(Punto2D clic)
{
    // The entity is sought at the raw click, while the place of the break is the point that
    // `PuntoDelClic` makes of it. The two can differ, so they are passed separately.
    Intervieni(Rottura, clic, PuntoDelClic(clic).XY());
}

} // namespace

void RegistraComandiTaglio()
{
    RegistraComando({Comando::Taglia, Frase("Taglia"), AvviaComandoTaglia});
    RegistraPassi(Comando::Taglia, PassiDiSelezione(DopoRiferimentiTaglia));
    // The second step has a code of its own, to which the command passes once the references are
    // there.
    RegistraPassi(Comando::TagliaEntita, PassiIntervento(Taglio));

    RegistraComando({Comando::Estendi, Frase("Estendi"), AvviaComandoEstendi});
    RegistraPassi(Comando::Estendi, PassiDiSelezione(DopoRiferimentiEstendi));
    RegistraPassi(Comando::EstendiEntita, PassiIntervento(Prolungamento));

    RegistraComando({Comando::Spezza, Frase("Spezza"), AvviaComandoSpezza});
    // Break handles clicks itself, to keep the aimed point apart from the breaking point, and
    // shows a cursor for either snapping or selecting.
    RegistraPassi(Comando::Spezza,
                  PassiIntervento(Rottura, {.Clic = ElaboraClicSpezza, .Cursore = Puntatore::OsnapOSelezione}));
}

} // namespace korvine
