/*
 * Changes layers, or the layer of entities, starting from a selection. Freezing acts as soon as
 * the selection is made, while the colour and layer changes go on to a second step that asks for a
 * reference entity. The selection stays in place during that step and is taken and cleared only
 * when the reference has been found. The heads are collected before deselecting, and changes to
 * layers are recorded for undo before they are made.
 */
#include "cad/editing/ComandiLayer.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"
#include "cad/editing/Selezionate.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

/// Deselecting comes before an operation is recorded, as it brings back the current layer and colour.
std::vector<int> PrendiSelezione()
{
    // The heads are gathered first, because after deselecting nothing tells which entities were
    // meant.
    std::vector<int> teste = TesteSelezionate(ConCongelate::Si);
    DeselezionaTutto();
    return teste;
}

void CongelaLayerSelezione()
{
    const std::vector<int> teste = PrendiSelezione();
    // The layers must be recorded before the loop alters them, or undo would have the frozen state
    // to go back to.
    RegistraOperazioneAnnulla(StatoComando.Operazione, {.Layer = true});
    for (const int testa : teste) {
        const int layer = Database.ListaEntita[testa].IndiceLayer;
        // The active layer is left out, so that drawing does not go on in a frozen one. Several
        // entities on one layer just set the same state again.
        if (layer != Database.LayerAttivo && Database.ListaLayer.Valido(layer))
            Database.ListaLayer.Modifica(layer).Stato = 1;
    }
    AggiornaVisibilitaEntita();
}

void CambiaLayerDaRiferimento(int layer, Timbro timbro)
{
    for (const int testa : PrendiSelezione())
        for (InfoEntita& record : ModificaEntita(timbro, testa))
            if (record.Testa() || record.TipoEntita == Genere::Polilinea)
                record.IndiceLayer = layer;
}

void ColoreLayerDaRiferimento(Colore colore, Timbro timbro)
{
    const std::vector<int> teste = PrendiSelezione();
    RegistraOperazioneAnnulla(timbro, {.Layer = true});
    for (const int testa : teste) {
        // All records are visited, not just the head, because the vertices of one polyline may lie
        // on different layers, and each of those is coloured.
        for (const InfoEntita& record : Database.ListaEntita.EntitaIn(testa).Record()) {
            // The sides of a fill have no layer of their own.
            const bool haLayer =
                record.Testa() || record.TipoEntita == Genere::Polilinea || record.TipoEntita == Genere::Testo;
            if (haLayer && Database.ListaLayer.Valido(record.IndiceLayer)) {
                InfoLayer& layer = Database.ListaLayer.Modifica(record.IndiceLayer);
                layer.ValoreColore = colore;
                layer.IndiceColore = 0;
            }
        }
    }
}

void ScegliEntitaRiferimento(const Punto3D& punto)
{
    // Entities still selected are skipped, so one that is about to be changed cannot serve as its
    // own reference, even when it lies on top.
    const auto trovata = CercaEntitaAlPunto(punto.XY(), [](const InfoEntita& testa) { return !testa.Selezionata(); });
    // A miss leaves the step and the selection as they are, so another pick can follow.
    if (!trovata)
        return ScriviMessaggio("Entità non trovata - Selezionarne un'altra");
    const InfoEntita& riferimento = Database.ListaEntita[*trovata];
    // Both reference steps share this handler, and the current command code tells which change to
    // make. The layer and the colour are read from the reference before the call and passed on as
    // values, so the changes made there cannot alter them halfway.
    if (StatoComando.Codice == Comando::CambiaLayerRiferimento)
        CambiaLayerDaRiferimento(riferimento.IndiceLayer, StatoComando.Operazione);
    else
        ColoreLayerDaRiferimento(ColoreEffettivo(riferimento.ValoreColore, riferimento.IndiceLayer),
                                 StatoComando.Operazione);
    AggiornaVisibilitaEntita();
    ConcludiComando();
}

void ElaboraTastieraScegliEntitaRiferimento(const QString& riga)
{
    if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
        ScegliEntitaRiferimento(ApplicaOsnap(0, punto->XY()));
}

/// These commands never take a selection that was made before them.
void Registra(Comando codice, const char* nome, const char* titolo, std::function<void()> dopo)
{
    // The closure keeps `titolo` as a bare pointer, so the text must live as long as the
    // registration.
    RegistraComando({codice, nome, [=] {
                         IniziaComando(codice);
                         DeselezionaTutto();
                         ScriviRichiesta(titolo, TraduciStringa("Selezionare le entità"));
                     }});
    RegistraPassi(codice, PassiDiSelezione(std::move(dopo)));
}

std::function<void()> ChiediRiferimento(Comando passo, const char* titolo)
{
    // Runs when the selection is finished and moves the command to `passo`, whose handler then
    // waits for the reference.
    return [=] {
        ScriviRichiesta(titolo, TraduciStringa("selezionare l'entità sul layer di destinazione"));
        ProseguiCome(passo);
    };
}

} // namespace

void RegistraComandiLayer()
{
    using enum Comando;
    const char* colore = Frase("COLORE LAYER");
    const char* cambia = Frase("CAMBIA LAYER");
    Registra(CongelaLayer, Frase("Congela layer"), Frase("CONGELA LAYER"), CongelaLayerSelezione);
    Registra(CambiaColore, Frase("Cambia colore"), colore, ChiediRiferimento(CambiaColoreRiferimento, colore));
    Registra(CambiaLayer, Frase("Cambia layer"), cambia, ChiediRiferimento(CambiaLayerRiferimento, cambia));
    for (const Comando passo : {CambiaColoreRiferimento, CambiaLayerRiferimento})
        RegistraPassi(passo, PassiConPunto(ScegliEntitaRiferimento, {.Tastiera = ElaboraTastieraScegliEntitaRiferimento,
                                                                     .Cursore = Puntatore::Selezione}));
}

} // namespace korvine
