/*
 * Checks how renaming, deleting and purging block definitions treat the inserts that refer to them
 * by name. Each test starts from a drawing with two definitions and a single insert, and reads the
 * outcome back from the shared Database.
 */
#include "cad/drawingfiles/blocks/GestioneBlocchi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Linee.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

class GestioneBlocchi : public ProvaDisegno {
protected:
    GestioneBlocchi()
    {
        for (const QString& nome : {"PORTA", "FINESTRA"}) {
            AggiungiDefinizioneBlocco({.Nome = nome});
            CreaEntitaLinea({}, {}, {1, 0});
            // The line is drawn only to get a record for the block's body. It has to be appended
            // right after its definition, before the next one is added.
            Database.ListaBlocchi.Aggiungi(Database.ListaEntita[0]);
            SvuotaElenco(Database.ListaEntita);
        }
        AggiungiInserimentoBlocco({}, "porta", {});
        // Cleared so that a refused call which still marks the drawing as modified is caught.
        Database.DisegnoModificato = false;
    }

    static void CancellaRiferimento()
    {
        Database.ListaEntita.Seleziona(0, Selezionato);
        CancellaEntitaMarcate(Selezionato, NuovaOperazione(Comando::Cancella));
    }
};

} // namespace

TEST_F(GestioneBlocchi, RenamesAndDeletionsKeepEveryReferenceWhole)
{
    // Names match without regard to case or outer spaces, so " finestra " collides with FINESTRA,
    // and the insert made as "porta" keeps PORTA from being deleted.
    EXPECT_FALSE(RinominaBlocco("PORTA", " finestra ", ""));
    EXPECT_FALSE(RinominaBlocco("PORTA", "  ", ""));
    EXPECT_FALSE(EliminaBlocco("PORTA"));
    EXPECT_FALSE(Database.DisegnoModificato);

    ASSERT_TRUE(RinominaBlocco("PORTA", "porta2", "Legno"));
    EXPECT_EQ(Database.ListaEntita[0].Contenuto, "PORTA2");
    ASSERT_GE(CercaBlocco("PORTA2"), 0);
    EXPECT_EQ(Database.ListaBlocchi[CercaBlocco("PORTA2")].Commento(), "Legno");
    EXPECT_TRUE(Database.DisegnoModificato);

    EliminaBlocchiInutilizzati();
    EXPECT_EQ(NomiBlocchi(), QStringList{"PORTA2"});
    ASSERT_TRUE(EliminaBlocco("FINESTRA"));
}

// Undoing the deletion of a reference brings it back, so its block is still in use and follows a rename.
TEST_F(GestioneBlocchi, AReferenceThatAnUndoBringsBackKeepsItsBlock)
{
    CancellaRiferimento();
    EXPECT_FALSE(EliminaBlocco("PORTA"));
    EliminaBlocchiInutilizzati();
    EXPECT_EQ(NomiBlocchi(), QStringList{"PORTA"});

    ASSERT_TRUE(RinominaBlocco("PORTA", "PORTONE", ""));
    // One undo restores the insert under its new name, so the rename must also reach the record
    // held for undo.
    AnnullaUltimaOperazione();
    ASSERT_EQ(Database.ListaEntita.Conta(), 1);
    EXPECT_EQ(Database.ListaEntita[0].Contenuto, "PORTONE");
}

} // namespace korvine
