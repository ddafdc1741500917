/*
 * Checks how text is drawn, measured and decoded. RecordTesto makes a record from a Scritta and
 * DisegnaTesto sends it to a painter: PittoreDiProva keeps the strokes and host texts it gets,
 * while PittoreRecord turns them into entities of Database. EstensioneTesto measures the same
 * record, and SimboliTesto gives the letters that its codes stand for. Tests that need strokes
 * first give style 0 a stroke font.
 */
#include "cad/entities/Testi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/FormaTesto.h"
#include "cad/entities/PittoreDiProva.h"
#include "cad/entities/PittoreRecord.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using Testi = ProvaDisegno;

// Box around the strokes alone: a text that goes to the host's font adds nothing to it.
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
    // A quarter turn to the left takes the height of 2 to negative X and the width, three times as
    // long, up along Y.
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
    // Rows are 2 apart: ABC stands on 0, the empty row on -2 and D on -4. Three letters of 2 give
    // the width of 6.
    EXPECT_EQ(EstensioneTesto(testo).Pianta, (Rettangolo{{0, -4}, {6, 2}}));

    Database.ListaStiliTesto.Modifica(stile).FattoreLarghezza = 2;
    // Both pieces carry this operation, so a single undo takes them away together. The empty row
    // makes no entity, hence two and not three.
    PittoreRecord pittore({.Operazione = NuovaOperazione(Comando::Esplodi)});
    DisegnaTesto(pittore, testo);
    ASSERT_EQ(Database.ListaEntita.Conta(), 2);
    EXPECT_EQ(Database.ListaEntita[1].Contenuto, "D");
    EXPECT_EQ(Database.ListaEntita[1].P1.Y, -4);
    EXPECT_EQ(Database.ListaEntita[1].FattoreLarghezza, 1);
    AnnullaUltimaOperazione();
    EXPECT_TRUE(Database.ListaEntita.Vuoto());
}

TEST_F(Testi, CodesShowAsTheirLettersWhileTheRecordKeepsThem)
{
    // Code letters work in either case, and three digits give a character by number: 176 is °. %%u
    // and %%o leave no letter behind, and %%% is one percent sign. An unknown code such as %%x, or
    // a pair at the end, stays as written.
    const struct {
        QString Codici, Lettere;
    } casi[] = {
        {"45%%d", "45°"},
        {"%%uMSTR. BATH%%U", "MSTR. BATH"},
        {"%%c200 %%p0.5 %%o10%%%", "Ø200 ±0.5 10%"},
        {"%%176 %%D%%P%%C", "° °±Ø"},
        {"100% %%x 5%%", "100% %%x 5%%"},
        {"\\U+0041 %", "\\U+0041 %"},
        // As DXF writes a control character: a caret and the letter 64 above it; "^ " is the caret itself.
        {"Filare 12^IMerlot", "Filare 12 Merlot"},
        {"Nord^M^JSud^J", "Nord\nSud\n"},
        {"5^ 2 m^ ", "5^2 m^"},
        {"x^2 ^a ^", "x^2 ^a ^"},
        {"^@^[^_%%d", "°"},
    };
    for (const auto& [codici, lettere] : casi)
        EXPECT_EQ(SimboliTesto(codici), lettere) << codici.toStdString();

    const int stile = AggiungiStileTesto({.Nome = "SISTEMA", .Fonte = -1});
    const InfoEntita testo = RecordTesto({}, {.Testo = "Pendenza 45%%d\n%%uNord", .Stile = stile, .Altezza = 2});
    PittoreDiProva pittore;
    DisegnaTesto(pittore, testo);
    ASSERT_EQ(pittore.Testi.size(), 2);
    EXPECT_EQ(pittore.Testi[0].Testo, "Pendenza 45°");
    EXPECT_EQ(pittore.Testi[1].Testo, "Nord");
    // The shown letters count, not the codes: 12 of them at 2 each make 24, where the raw line has
    // 14.
    EXPECT_EQ(EstensioneTesto(testo).Pianta.Max.X, 24);
    EXPECT_EQ(testo.Contenuto, "Pendenza 45%%d\n%%uNord");
    // A caret code for a line break breaks the line on screen and in plots, while the record keeps one line.
    const InfoEntita filare = RecordTesto({}, {.Testo = "Filare^I12^JCab.^ Sauv.", .Stile = stile, .Altezza = 2});
    PittoreDiProva righe;
    DisegnaTesto(righe, filare);
    ASSERT_EQ(righe.Testi.size(), 2);
    EXPECT_EQ(righe.Testi[0].Testo, "Filare 12");
    EXPECT_EQ(righe.Testi[1].Testo, "Cab.^Sauv.");
    EXPECT_EQ(EstensioneTesto(filare).Pianta.Min.Y, -2);
    // Exploded, each line keeps its caret as a caret.
    PittoreRecord esploso({});
    DisegnaTesto(esploso, RecordTesto({}, {.Testo = "A^ J\nB", .Stile = stile, .Altezza = 2}));
    ASSERT_EQ(Database.ListaEntita.Conta(), 2);
    // Were the piece stored as A^J, the next reading would take ^J for a line break.
    EXPECT_EQ(Database.ListaEntita[0].Contenuto, "A^ J");
    EXPECT_EQ(SimboliTesto(Database.ListaEntita[0].Contenuto.Testo()), "A^J");

    // A stroke font draws the letter, not the three signs.
    Database.ListaStiliTesto.Modifica(0).Fonte = 1;
    EXPECT_EQ(Inchiostro({.Testo = "45%%d", .Altezza = 2}), Inchiostro({.Testo = "45°", .Altezza = 2}));
    // Letters that it lacks are no question marks: the host's font draws them.
    PittoreDiProva cirillico;
    DisegnaTesto(cirillico, RecordTesto({}, {.Testo = "Лист 2", .Altezza = 2}));
    // One missing letter sends the whole text to the host, even the 2 that needs no other font.
    EXPECT_TRUE(cirillico.Linee.empty());
    ASSERT_EQ(cirillico.Testi.size(), 1);
    EXPECT_EQ(cirillico.Testi[0].Testo, "Лист 2");
}

} // namespace
} // namespace korvine
