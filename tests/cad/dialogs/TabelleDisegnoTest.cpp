/*
 * Checks that references by index stay right when linetypes and layers are removed, and that the
 * drawing check repairs broken ones. Entities, block members, layers and undo data all refer to
 * tables by position, so a removal has to move the later indexes everywhere. Tests therefore
 * compare by name after each change, then undo it and compare again. The check's tests read the
 * report lines, the totals and the records that remain.
 */
#include "cad/core/Annulla.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/dialogs/ControlloDisegno.h"
#include "cad/dialogs/GestioneLayer.h"
#include "cad/dialogs/GestioneTipiLinea.h"
#include "cad/entities/Punti.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using TabelleDisegno = ProvaDisegno;

void Aggiungi(InfoEntita record)
{
    record.Identificativo = AssegnaIdentificativo();
    Database.ListaEntita.Aggiungi(record);
}

TEST_F(TabelleDisegno, DeletingALinetypeReachesVerticesBordersBlocksLayersAndUndo)
{
    for (const char* nome : {"LIBERO", "VERTICE", "BORDO", "MEMBRO", "LAYER", "CANCELLATA"})
        Database.ListaTipiLinea.Aggiungi({.Nome = nome, .Elementi = {{TipoTratto::Linea, 1}}});
    // Looks the name up at each call, so after the removal it gives the new position rather than
    // the one stored at the start.
    const auto valore = [](const char* nome) { return IndiceATipoLinea(CercaTipoLinea(nome)); };
    Aggiungi({.TipoEntita = Genere::Polilinea});
    Aggiungi(
        {.TipoRecord = Ruolo::Continuazione, .TipoEntita = Genere::Polilinea, .ValoreTipoLinea = valore("VERTICE")});
    // In an area ValoreTipoLinea holds the fill and FattoreLarghezza the border's linetype. Both
    // start with the same number, but only the border may move with the table; the fill must keep
    // its value.
    const int riempimento = valore("BORDO");
    Aggiungi({.TipoEntita = Genere::Area, .ValoreTipoLinea = riempimento, .FattoreLarghezza = 1.0 * valore("BORDO")});
    Aggiungi({.TipoEntita = Genere::Linea, .StatoSelezione = Selezionato, .ValoreTipoLinea = valore("CANCELLATA")});
    Database.ListaBlocchi.Aggiungi({.TipoEntita = Genere::Linea, .ValoreTipoLinea = valore("MEMBRO")});
    Database.ListaLayer.Modifica(0).IndiceTipoLinea = CercaTipoLinea("LAYER");
    // The line has to be deleted before the linetypes change: from here on its record lives only
    // in the undo data, and its index must be moved there too.
    CancellaEntitaMarcate(Selezionato, NuovaOperazione(Comando::Cancella));

    GestioneTipiLinea gestione(0);
    const int primo = CercaTipoLinea("LIBERO");
    EXPECT_EQ(gestione.Elimina({2, primo, primo + 1, primo + 2, primo + 3, primo + 4}), 5);
    ASSERT_TRUE(gestione.Applica(1));
    AnnullaUltimaOperazione();
    AnnullaUltimaOperazione();

    EXPECT_EQ(CercaTipoLinea("LIBERO"), -1);
    EXPECT_EQ(Database.ListaEntita[1].ValoreTipoLinea, valore("VERTICE"));
    EXPECT_EQ(Database.ListaEntita[2].TipoLineaBordo(), valore("BORDO"));
    EXPECT_EQ(Database.ListaEntita[2].Riempimento(), riempimento);
    // The deleted line is back at index 3, with an index that fits the shortened table.
    EXPECT_EQ(Database.ListaEntita[3].ValoreTipoLinea, valore("CANCELLATA"));
    EXPECT_EQ(Database.ListaBlocchi[0].ValoreTipoLinea, valore("MEMBRO"));
    EXPECT_EQ(Database.ListaLayer[0].IndiceTipoLinea, CercaTipoLinea("LAYER"));
}

TEST_F(TabelleDisegno, ThePurgeKeepsTheCurrentLayerOrLeavesLayerZero)
{
    AggiungiLayer({.Nome = "A"});
    Database.LayerAttivo = AggiungiLayer({.Nome = "B"});
    // A is at 1 and the current B at 2, so LayerAttivo must drop to 1 to stay on B.
    EliminaLayerVuoti(std::vector{1});
    EXPECT_EQ(Database.ListaLayer[Database.LayerAttivo].Nome, "B");

    // B holds no entity, so the list of empty layers includes it although it is current; the
    // current layer then falls back to 0.
    EliminaLayerVuoti(LayerVuoti());
    ASSERT_EQ(Database.ListaLayer.Conta(), 1);
    EXPECT_EQ(Database.ListaLayer[Database.LayerAttivo].Nome, "0");
}

TEST_F(TabelleDisegno, TheLayerManagerAppliedTwiceKeepsEntitiesAndTheCurrentLayerAndIsUndoneAtOnce)
{
    AggiungiLayer({.Nome = "VUOTO"});
    const int usato = AggiungiLayer({.Nome = "USATO"});
    Database.LayerAttivo = usato;
    Aggiungi({.TipoEntita = Genere::Linea, .IndiceLayer = usato});

    GestioneLayer gestione;
    // A layer with entities cannot be marked for removal, and a new name may not repeat another
    // one, whatever its case.
    EXPECT_FALSE(gestione.InvertiEliminazione(usato));
    EXPECT_FALSE(gestione.Rinomina(usato, "vuoto"));
    ASSERT_TRUE(gestione.InvertiEliminazione(1));
    const int nuovo = gestione.Aggiungi();
    const Timbro timbro = NuovaOperazione(Comando::ModificaLayer);
    // Both passes share one stamp, so a single undo reverts them. The second must find the work
    // done: removing or moving indexes again would put the line on the wrong layer.
    for (int volta = 0; volta < 2; ++volta)
        gestione.Applica(timbro);

    ASSERT_EQ(Database.ListaLayer.Conta(), 3);
    // VUOTO stood before the new layer, so its removal shifts that layer down by one.
    EXPECT_EQ(Database.ListaLayer[nuovo - 1].Nome, "Layer1");
    EXPECT_EQ(Database.ListaLayer[Database.ListaEntita[0].IndiceLayer].Nome, "USATO");
    EXPECT_EQ(Database.ListaLayer[Database.LayerAttivo].Nome, "USATO");

    AnnullaUltimaOperazione();
    // The count is again three, but with VUOTO back and Layer1 gone, so the names matter more than
    // the number.
    ASSERT_EQ(Database.ListaLayer.Conta(), 3);
    EXPECT_EQ(Database.ListaLayer[1].Nome, "VUOTO");
    EXPECT_EQ(Database.ListaEntita[0].IndiceLayer, usato);
}

TEST_F(TabelleDisegno, ThePurgeCarriesRecordsAndBlockMembersToTheirLayersNewPlaceAndIsUndone)
{
    const int a = AggiungiLayer({.Nome = "A"});
    AggiungiLayer({.Nome = "B"});
    const int c = AggiungiLayer({.Nome = "C"});
    Aggiungi({.TipoEntita = Genere::Linea, .IndiceLayer = a});
    Aggiungi({.TipoEntita = Genere::Linea, .IndiceLayer = c});
    Database.ListaBlocchi.Aggiungi({.TipoEntita = Genere::Linea, .IndiceLayer = c});
    Aggiungi({.TipoEntita = Genere::Linea});
    const std::vector<int> vuoti = LayerVuoti();
    // B is the only layer that no record uses. When it goes, C moves from 3 to 2, and both the
    // line and the block member must follow.
    EXPECT_EQ(vuoti, std::vector{c - 1});

    EliminaLayerVuoti(vuoti);
    EXPECT_EQ(Database.ListaLayer[Database.ListaEntita[1].IndiceLayer].Nome, "C");
    EXPECT_EQ(Database.ListaLayer[Database.ListaBlocchi[0].IndiceLayer].Nome, "C");
    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaLayer.Conta(), c + 1);
    EXPECT_EQ(Database.ListaEntita[1].IndiceLayer, c);
    EXPECT_EQ(Database.ListaBlocchi[0].IndiceLayer, c);
}

TEST_F(TabelleDisegno, TheCheckMendsReferencesAndCountsADeletionOnce)
{
    Database.ListaLayer.Modifica(0).IndiceTipoLinea = 999;
    Aggiungi({.TipoEntita = Genere::Arco});
    Aggiungi({.TipoEntita = Genere::Linea,
              .IndiceLayer = 7,
              .ValoreTipoLinea = Database.ListaTipiLinea.Conta() - 2,
              .P2 = {1, 0, 0}});
    Aggiungi({.TipoEntita = Genere::Blocco, .P2 = {1, 1, 1}, .Contenuto = "PALO"});
    Aggiungi({.TipoRecord = Ruolo::Continuazione, .TipoEntita = Genere::Testo, .ValoreTipoLinea = 0});
    // Cleared so that the flag tested below can only have been set by the check.
    Database.DisegnoModificato = false;

    const QStringList rapporto =
        ControllaDisegno({.CerchioRaggio0 = true, .ArcoAmpiezza0 = true, .TestoAltezza0 = true, .TestoVuoto = true});
    EXPECT_TRUE(rapporto.contains("   Errore: Linea con layer non valido alla posizione 1  ->  CORRETTO!"));
    // Corrections are counted per finding and deletions per entity, so seven corrections go with
    // only two deletions.
    EXPECT_EQ(rapporto.last(3), QStringList({"Totale errori: 3 (corretti: 3)", "Totale imperfezioni: 4 (corrette: 4)",
                                             "Totale entità eliminate: 2"}));
    EXPECT_EQ(Database.ContatoreEntita, 2);
    EXPECT_TRUE(Database.DisegnoModificato);
    // A second run finds no errors, which shows that the repairs were made in the drawing and not
    // just reported.
    EXPECT_TRUE(ControllaDisegno({}).contains("Totale errori: 0 (corretti: 0)"));
}

TEST_F(TabelleDisegno, TheCheckRemovesAShortPolylineAndGoesOnToTheNextEntity)
{
    Impostazioni.TipoPunto = 37;
    // A head with one vertex takes positions 0 and 1, and both records must go. The lines follow
    // at 2 and 3 and the head without vertices at 4; the report uses these positions from before
    // any removal.
    Aggiungi({.TipoEntita = Genere::Polilinea});
    Aggiungi({.TipoRecord = Ruolo::Continuazione, .TipoEntita = Genere::Polilinea});
    // The ends differ by 1e-6 in Z alone, which is enough to keep the line. Those of the next line
    // differ by 1e-8 on each axis and count as coincident.
    Aggiungi({.TipoEntita = Genere::Linea, .P1 = {1, 1, 0}, .P2 = {1, 1, 1e-6}});
    Aggiungi({.TipoEntita = Genere::Linea, .P1 = {2, 2, 2}, .P2 = {2 + 1e-8, 2 + 1e-8, 2 + 1e-8}});
    Aggiungi({.TipoEntita = Genere::Polilinea});

    const QStringList rapporto = ControllaDisegno({.Poly2Vert = true, .Linea2Vert = true});
    for (const char* riga : {"   Errore: Stile punto corrente non valido  ->  CORRETTO!",
                             "   Errore: Polilinea con meno di 2 vertici alla posizione 0  ->  CORRETTO!",
                             "   Imperfezione: Linea con vertici coincidenti alla posizione 3  ->  CORRETTO!",
                             "   Errore: Polilinea senza vertici alla posizione 4  ->  CORRETTO!"})
        EXPECT_TRUE(rapporto.contains(riga)) << riga;
    EXPECT_FALSE(rapporto.join('\n').contains("posizione 2"));
    EXPECT_EQ(Impostazioni.TipoPunto, SimboloNessuno);
    ASSERT_EQ(Database.ListaEntita.Conta(), 1);
    EXPECT_EQ(Database.ListaEntita[0].P2.Z, 1e-6);

    // Unlike 37, the value 100 is a valid point style and is not reported.
    Impostazioni.TipoPunto = 100;
    EXPECT_FALSE(ControllaDisegno({}).join('\n').contains("Stile punto"));
}

} // namespace
} // namespace korvine
