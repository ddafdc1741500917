/*
 * Checks the current layer, colour and linetype against a line and a text on layer 1. With a
 * selection, the shown properties follow it and a choice changes the selected entities as an
 * undoable operation; without one, the drawing's own values return.
 */
#include "cad/core/ProprietaCorrenti.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

constexpr Colore Arancio = ColoreRgb(255, 128, 0);

class ProprietaCorrentiTest : public ProvaDisegno {
protected:
    ProprietaCorrentiTest()
    {
        AggiungiLayer({.Nome = "VIGNA"});
        lista.Aggiungi({.TipoEntita = Genere::Linea, .IndiceLayer = 1, .ValoreTipoLinea = 0, .ValoreColore = Arancio});
        lista.Aggiungi({.TipoEntita = Genere::Testo, .IndiceLayer = 1, .ValoreTipoLinea = 7});
    }

    void Seleziona(int indice, int stato = Selezionato)
    {
        lista.Seleziona(indice, stato);
        // The lists do not follow the selection by themselves; this call must come after each
        // change.
        AggiornaElenchiDaSelezione();
    }

    ElencoEntita& lista = Database.ListaEntita;
};

TEST_F(ProprietaCorrentiTest, FollowTheSelectionAndComeBack)
{
    Seleziona(0);
    EXPECT_EQ(ProprietaDaMostrare(), (ProprietaComuni{1, Arancio, 0}));
    EXPECT_EQ(Database.ColoreCorrente, Arancio);
    Seleziona(1);
    // The colours differ, so none is shown. The linetype stays 0 because the text's 7 is a style,
    // not a linetype.
    EXPECT_EQ(ProprietaDaMostrare(), (ProprietaComuni{1, std::nullopt, 0}));
    Seleziona(0, NonSelezionato);
    Seleziona(1, NonSelezionato);
    EXPECT_EQ(ProprietaDaMostrare(), (ProprietaComuni{0, DaLayer, DaLayer}));
    EXPECT_FALSE(NomeUltimaOperazione());
}

TEST_F(ProprietaCorrentiTest, AChoiceChangesTheSelectionAndCanBeUndone)
{
    Seleziona(0);
    Seleziona(1);
    ApplicaTipoLinea(DaBlocco);
    EXPECT_EQ(lista[0].ValoreTipoLinea, DaBlocco);
    EXPECT_EQ(lista[1].Stile(), 7);
    EXPECT_TRUE(Database.DisegnoModificato);

    ApplicaColore(DaBlocco);
    ApplicaLayer(0);
    EXPECT_EQ(lista[1].IndiceLayer, 0);
    // Each choice is its own undo step: the first undo restores the layer and leaves the new
    // colour in place.
    AnnullaUltimaOperazione();
    EXPECT_EQ(lista[0].IndiceLayer, 1);
    EXPECT_EQ(lista[0].ValoreColore, DaBlocco);
    AnnullaUltimaOperazione();
    ASSERT_EQ(lista.Conta(), 2);
    EXPECT_EQ(lista[0].ValoreColore, Arancio);
}

TEST_F(ProprietaCorrentiTest, TheCurrentLayerIsNeverFrozen)
{
    CommutaLayer(0);
    CommutaLayer(1);
    ApplicaLayer(1);
    // Layer 0 refused to freeze because it is current, and layer 1 is refused as current because
    // it is frozen.
    EXPECT_EQ(Database.LayerAttivo, 0);
    EXPECT_FALSE(Database.ListaLayer[0].Congelato());
    EXPECT_TRUE(lista[0].Congelata());
}

} // namespace
} // namespace korvine
