/*
 * Ties the settings dialogs to commands and the layer and check tools to named actions, so that
 * the rest of the program reaches them through the two registries.
 */
#include "cad/dialogs/ComandiImposta.h"

#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "cad/core/Traduzioni.h"
#include "cad/dialogs/GestioneLayer.h"

namespace korvine {

void RegistraComandiImposta()
{
    // `Frase` marks the literal for translation and hands it on untranslated.
    RegistraComando({Comando::ImpostaLayer, Frase("Imposta layer"), ImpostaLayer});
    RegistraComando({Comando::ImpostaTipoLinea, Frase("Imposta tipolinea"), ImpostaTipoLinea});
    RegistraComando({Comando::ImpostaStilePunto, Frase("Imposta stile punto"), ImpostaStilePunto});
    RegistraComando({Comando::ImpostaUnita, Frase("Imposta unità"), ImpostaUnitaMisura});
    RegistraComando({Comando::ImpostaStileTesto, Frase("Imposta stile testo"), ImpostaStileTesto});
    RegistraComando({Comando::ImpostaOsnap, Frase("Finestra imposta Osnap"), ImpostaOsnap, GruppoComandi::Osnap});
    // Actions are found by these strings, so a changed name must change wherever it is used.
    RegistraAzione("ModificaCongScong", MostraCongelaScongela);
    RegistraAzione("ModificaScongelaTutto", ScongelaTutto);
    RegistraAzione("ModificaEliminaLayerVuoti", MostraEliminaLayerVuoti);
    RegistraAzione("ModificaControllaEntita", AvviaControlloDisegno);
}

} // namespace korvine
