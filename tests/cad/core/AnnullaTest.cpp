/*
 * Builds a three-record polyline, then changes, deletes and undoes it to see that undo walks back
 * one operation at a time. The fixture gives its three records one stamp, so the whole polyline is
 * a single step, which the last undo of the first test takes away. Each operation is registered
 * before the zoom or the purge it covers, because the state to return to is the one from before.
 */
#include "cad/core/Annulla.h"

#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"
#include "support/ProvaDisegno.h"

namespace korvine {

namespace {

class AnnullaTest : public ProvaDisegno {
protected:
    AnnullaTest()
    {
        const Timbro timbro = NuovaOperazione(Comando::Polilinea);
        for (const Ruolo ruolo : {Ruolo::Testa, Ruolo::Continuazione, Ruolo::Continuazione}) {
            InfoEntita record{
                .TipoRecord = ruolo, .TipoEntita = Genere::Polilinea, .Gruppo = 7, .Operazione = timbro.Numero};
            record.ImpostaCommento("nota");
            lista.Aggiungi(std::move(record));
            RegistraOperazioneAnnulla(timbro);
        }
    }

    ElencoEntita& lista = Database.ListaEntita;
};

} // namespace

TEST_F(AnnullaTest, ChangesAndDeletionsComeBackWholeInTurn)
{
    const Timbro sposta = NuovaOperazione(Comando::Sposta);
    // Two changes under one stamp make one step: X goes 0, 5, 10, and a single undo brings it back
    // to 0.
    for (int volte = 0; volte < 2; ++volte)
        ModificaEntita(sposta, 0)[2].P1.X += 5;
    lista.Seleziona(0, Selezionato);
    CancellaEntitaMarcate(Selezionato, NuovaOperazione(Comando::Cancella));
    EXPECT_TRUE(lista.Vuoto());
    EXPECT_EQ(NomeUltimaOperazione(), "Cancella");

    AnnullaUltimaOperazione();
    ASSERT_EQ(lista.Conta(), 3);
    EXPECT_EQ(lista[2].P1.X, 10);
    // Three records but one head, so one entity; it comes back without the selection that marked
    // it for deletion.
    EXPECT_EQ(Database.ContatoreEntita, 1);
    EXPECT_EQ(Database.ContatoreSelezionati, 0);

    AnnullaUltimaOperazione();
    ASSERT_EQ(lista.Conta(), 3);
    EXPECT_EQ(lista[2].P1.X, 0);
    EXPECT_EQ(lista[0].Gruppo, 7);
    EXPECT_EQ(lista[0].Commento(), "nota");

    AnnullaUltimaOperazione();
    EXPECT_TRUE(lista.Vuoto());
    EXPECT_FALSE(NomeUltimaOperazione());
}

TEST_F(AnnullaTest, AZoomGoesBackWithItsHistoryEntry)
{
    const Inquadratura prima = Vista;
    SalvaVista();
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ZoomFinestra));
    Vista.Inquadra({5, {1, 2}});
    AnnullaUltimaOperazione();
    EXPECT_EQ(Inquadratura(Vista), prima);
    EXPECT_TRUE(Vista.StoriaZoom.empty());
    EXPECT_EQ(lista.Conta(), 3);
}

TEST_F(AnnullaTest, APurgeGivesBackTheLayersTheCurrentOneAndThoseOfBlocks)
{
    AggiungiLayer({.Nome = "Vuoto"});
    Database.LayerAttivo = AggiungiLayer({.Nome = "Pali"});
    Database.ListaBlocchi.Aggiungi({.IndiceLayer = 2});

    // LayerOriginali gives the old index of each layer that stays: new 1 was old 2, so undo turns
    // both references from 1 into 2.
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::EliminaLayerVuoti), {.Layer = true, .LayerOriginali = {0, 2}});
    Database.ListaLayer.Sostituisci({{.Nome = "0"}, {.Nome = "Pali"}});
    Database.LayerAttivo = Database.ListaBlocchi.Modifica(0).IndiceLayer = 1;

    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaLayer.Conta(), 3);
    EXPECT_EQ(Database.LayerAttivo, 2);
    EXPECT_EQ(Database.ListaBlocchi[0].IndiceLayer, 2);
}

} // namespace korvine
