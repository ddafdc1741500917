#include "cad/entities/Testi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/PittoreDiProva.h"
#include "cad/entities/PittoreRecord.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using Testi = ProvaDisegno;

Rettangolo Inchiostro(const Scritta& scritta)
{
    PittoreDiProva pittore;
    DisegnaTesto(pittore, RecordTesto({}, scritta));
    Rettangolo ingombro;
    for (const Segmento& linea : pittore.Linee)
        ingombro.Includi(linea.Ingombro());
    return ingombro;
}

TEST_F(Testi, StrokesFollowHeightWidthAndRotation)
{
    Database.ListaStiliTesto.Modifica(0).Fonte = 1;
    const Rettangolo dritto = Inchiostro({.Testo = "HH", .Altezza = 2});
    EXPECT_NEAR(dritto.Altezza(), 2, 1e-9);
    EXPECT_EQ(Inchiostro({.Testo = "HH", .Stile = -1, .Altezza = 2}), dritto);

    const Scritta girata{.Testo = "HH", .Altezza = 2, .Rotazione = AngoloRetto, .FattoreLarghezza = 3};
    EXPECT_NEAR(Inchiostro(girata).Min.X, -2, 1e-9);
    EXPECT_NEAR(Inchiostro(girata).Max.Y, 3 * dritto.Max.X, 1e-9);
    EXPECT_TRUE(EstensioneTesto(RecordTesto({}, girata)).Pianta.Contiene(Inchiostro(girata)));

    const Rettangolo dueRighe = Inchiostro({.Testo = "H\nHH", .Altezza = 2});
    EXPECT_NEAR(dueRighe.Max.X, dritto.Max.X, 1e-9);
    EXPECT_LT(dueRighe.Min.Y, -2);
}

TEST_F(Testi, TrueTypeRowsGoOnPastAnEmptyOneAndExplodeUnderTheStamp)
{
    const int stile = AggiungiStileTesto({.Nome = "SISTEMA", .Fonte = -1});
    const InfoEntita testo = RecordTesto({}, {.Testo = "ABC\n\nD", .Stile = stile, .Altezza = 2});
    EXPECT_EQ(EstensioneTesto(testo).Pianta, (Rettangolo{{0, -4}, {6, 2}}));

    Database.ListaStiliTesto.Modifica(stile).FattoreLarghezza = 2;
    PittoreRecord pittore({.Operazione = NuovaOperazione(Comando::Esplodi)});
    DisegnaTesto(pittore, testo);
    ASSERT_EQ(Database.ListaEntita.Conta(), 2);
    EXPECT_EQ(Database.ListaEntita[1].Contenuto, "D");
    EXPECT_EQ(Database.ListaEntita[1].P1.Y, -4);
    EXPECT_EQ(Database.ListaEntita[1].FattoreLarghezza, 1);
    AnnullaUltimaOperazione();
    EXPECT_TRUE(Database.ListaEntita.Vuoto());
}

} // namespace
} // namespace korvine
