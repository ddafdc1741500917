/*
 * Ties the current layer, colour and linetype to the selection. The selected entities are surveyed
 * once per change of list or selection, and the survey gives the values to show. While something
 * is selected its common values become the current ones, and the earlier values are put back when
 * the selection ends. The Applica functions set a current value and give it to the selected
 * entities as well.
 */
#include "cad/core/ProprietaCorrenti.h"

#include "cad/core/Annulla.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Tabelle.h"

namespace korvine {

namespace {

/// One property over the entities that carry it.
struct Spoglio {
    bool Trovata = false;
    std::optional<int> Comune;

    void Conta(int valore)
    {
        // Once two values differ, `Comune` stays empty, as an empty optional differs from every
        // number: 3, 3, 5, 3 ends with none.
        if (!std::exchange(Trovata, true))
            Comune = valore;
        else if (Comune != valore)
            Comune.reset();
    }
    // Three outcomes: the current value if nothing was counted, the shared value if all agree, and
    // nothing if they differ.
    std::optional<int> Oppure(int corrente) const { return Trovata ? Comune : corrente; }
};

struct SpoglioSelezione {
    Revisione Momento = 0;
    Spoglio Layer;
    Spoglio Colori;
    Spoglio TipiLinea;
};

/// The current values from before the selection.
std::optional<ProprietaComuni> Salvate;

bool HaTipoLinea(const InfoEntita& record)
{
    using enum Genere;
    const Genere genere = record.TipoEntita;
    return genere == Linea || genere == Arco || genere == Cerchio || genere == Ellisse || genere == Polilinea;
}

const SpoglioSelezione& Selezione()
{
    static SpoglioSelezione spoglio;
    const ElencoEntita& lista = Database.ListaEntita;
    const Revisione momento = std::max(lista.UltimaModifica(), lista.UltimaSelezione());
    // Edits and selection changes both raise the revision, so the survey is reused until one of
    // them happens.
    if (momento == spoglio.Momento)
        return spoglio;

    spoglio = {.Momento = momento};
    // With nothing selected, `PrimoSelezionato` gives the count, and the span is empty.
    for (const InfoEntita& record : std::span(lista.Elementi()).subspan(PrimoSelezionato())) {
        if (!record.Testa() || !record.Selezionata())
            continue;
        spoglio.Layer.Conta(record.IndiceLayer);
        spoglio.Colori.Conta(record.ValoreColore);
        if (HaTipoLinea(record))
            spoglio.TipiLinea.Conta(record.ValoreTipoLinea);
    }
    return spoglio;
}

bool LayerDisponibile(int layer)
{
    return Database.ListaLayer.Valido(layer) && !Database.ListaLayer[layer].Congelato();
}

void RendiCorrenti(const ProprietaComuni& proprieta)
{
    // A property without a common value leaves the current one as it is, and so does a frozen or
    // invalid layer.
    if (proprieta.IndiceLayer && LayerDisponibile(*proprieta.IndiceLayer))
        Database.LayerAttivo = *proprieta.IndiceLayer;
    if (proprieta.ValoreColore)
        Database.ColoreCorrente = *proprieta.ValoreColore;
    if (proprieta.ValoreTipoLinea)
        Database.TipoLineaCorrente = IndiceATipoLinea(TipoLineaAIndice(*proprieta.ValoreTipoLinea));
}

/// Changes every record of the selected entities that `ammessa` accepts, as one undo operation.
void ModificaSelezione(const std::function<void(InfoEntita&)>& modifica, bool (*ammessa)(const InfoEntita&) = nullptr)
{
    Database.DisegnoModificato = true;
    const Timbro timbro = NuovaOperazione(Comando::ProprietaMultiplo);
    // Only the head is tested, both for selection and by `ammessa`; then all the records of the
    // entity are changed.
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->Selezionata() && (!ammessa || ammessa(entita.Testa())))
            std::ranges::for_each(ModificaEntita(timbro, entita.Indice()), modifica);
}

} // namespace

ProprietaComuni ProprietaDaMostrare()
{
    const SpoglioSelezione& selezione = Selezione();
    return {selezione.Layer.Oppure(Database.LayerAttivo), selezione.Colori.Oppure(Database.ColoreCorrente),
            selezione.TipiLinea.Oppure(Database.TipoLineaCorrente)};
}

void AggiornaElenchiDaSelezione()
{
    if (!Selezione().Layer.Trovata) {
        if (const auto salvate = std::exchange(Salvate, std::nullopt))
            RendiCorrenti(*salvate);
    } else if (StatoComando.Codice != Comando::CongelaLayer) { // the current layer could not be frozen
        // Saved only when the selection begins, so that adding to it doesn't overwrite the user's
        // values. With layer 2 current, selecting an entity on layer 5 makes 5 current, and adding
        // one on layer 7 leaves it at 5; clearing the selection brings back 2.
        if (!Salvate)
            Salvate = {Database.LayerAttivo, Database.ColoreCorrente, Database.TipoLineaCorrente};
        RendiCorrenti(ProprietaDaMostrare());
    }
}

void DimenticaProprietaSalvate()
{
    // From here on, clearing the selection leaves the current values as they are.
    Salvate.reset();
}

void ApplicaLayer(int layer)
{
    // Refused before anything changes, so entities can't be moved to a frozen layer.
    if (!LayerDisponibile(layer))
        return;
    Database.LayerAttivo = layer;
    ModificaSelezione([&](InfoEntita& record) {
        record.IndiceLayer = layer;
        record.StatoLayer = 0;
    });
}

void ApplicaColore(Colore colore)
{
    // Registered before the current colour changes; the entities are then changed under a second
    // operation of their own.
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaColore));
    Database.ColoreCorrente = colore;
    ModificaSelezione([&](InfoEntita& record) {
        record.ValoreColore = colore;
        record.IndiceColore = 0; // chosen here, not named by a file
        if (record.Testa() && record.TipoEntita == Genere::Faccia3D)
            record.Angolo2 = colore; // its fill
    });
}

void ApplicaTipoLinea(int valore)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaColore));
    Database.TipoLineaCorrente = valore;
    // The filter matters: areas and hatches keep a fill code in this field, which a linetype would
    // overwrite.
    ModificaSelezione([&](InfoEntita& record) { record.ValoreTipoLinea = valore; }, HaTipoLinea);
}

void CommutaLayer(int layer)
{
    // The active layer can't be switched, so the layer being drawn on is never frozen from here.
    if (layer == Database.LayerAttivo)
        return;
    InvertiCongelamentoLayer(layer);
    // Runs after the switch, so that the entities take the layer's new state.
    AggiornaVisibilitaEntita();
    Database.DisegnoModificato = true;
}

void ColoraLayer(int layer, Colore colore)
{
    // `layer` must be a valid index, since it isn't checked here.
    InfoLayer& voce = Database.ListaLayer.Modifica(layer);
    voce.ValoreColore = colore;
    voce.IndiceColore = 0;
    Database.DisegnoModificato = true;
}

} // namespace korvine
