/*
 * Exercises CaricaPrototipo through a shared fixture: each test prepares the settings, drawing
 * state or scripted replies first, then calls it and checks the returned flag along with the lines
 * shown to the user.
 */
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Prototipo.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using NuovoDisegno = ProvaDisegno;

TEST_F(NuovoDisegno, KeepsAModifiedDrawingUntilTheUserGivesItUp)
{
    AggiungiLayer({.Nome = "FILARI"});
    Database.NomeDisegnoCorrente = "vigna.dxf";
    Database.DisegnoModificato = true;
    // The two replies serve the two calls in order: Annulla makes the first return false with the
    // drawing intact, No lets the second discard the changes.
    utente.Risposte = {Risposta::Annulla, Risposta::No};
    utente.Valori = {std::nullopt};

    EXPECT_FALSE(CaricaPrototipo(ModoPrototipo::Nuovo));
    // FILARI plus the one layer that a new drawing still holds, hence 1 after the second call.
    EXPECT_EQ(Database.ListaLayer.Conta(), 2);

    EXPECT_TRUE(CaricaPrototipo(ModoPrototipo::Nuovo));
    EXPECT_EQ(Database.ListaLayer.Conta(), 1);
    EXPECT_EQ(Database.NomeDisegnoCorrente, "");
    EXPECT_FALSE(Database.DisegnoModificato);
    EXPECT_EQ(utente.Righe.first(), "Nuovo");
}

TEST_F(NuovoDisegno, EachModeLooksForItsOwnPrototype)
{
    IniCAD().ScriviBooleano("PROTOTIPI", "ChiedereProtCad", false);
    IniCAD().ScriviTesto("PROTOTIPI", "Cad", "cad.dxf");
    IniCAD().ScriviTesto("PROTOTIPI", "Prototipo1", "piante.dxf");
    // A missing prototype file still yields true, so failure shows only in the messages. Three
    // modes give two messages because Vuoto looks for no file.
    for (const ModoPrototipo modo : {ModoPrototipo::Avvio, ModoPrototipo::Vuoto, ModoPrototipo::Prototipo1})
        EXPECT_TRUE(CaricaPrototipo(modo));
    EXPECT_THAT(utente.Righe.filter("prototipo"),
                testing::ElementsAre("Impossibile caricare il prototipo \"cad.dxf\". File non trovato!",
                                     "Impossibile caricare il prototipo \"piante.dxf\". File non trovato!"));
}

TEST_F(NuovoDisegno, APrototypeOfAnotherProgramSaysThatItIsHeldInPart)
{
    IniCAD().ScriviBooleano("PROTOTIPI", "ChiedereProtCad", false);
    IniCAD().ScriviTesto(
        "PROTOTIPI", "Cad",
        cartella.Scrivi("altrui.dxf", "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n0\nLINE\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_TRUE(CaricaPrototipo(ModoPrototipo::Avvio));
    // Only SPLINE is counted as unread; the LINE after it is not reported.
    EXPECT_TRUE(utente.Righe.contains("Entità non lette: 1 SPLINE"));
    EXPECT_TRUE(utente.Righe.contains("Prototipo caricato in parte")) << utente.Righe.join('|').toStdString();
    EXPECT_FALSE(utente.Righe.contains("Prototipo caricato correttamente"));
}

} // namespace
} // namespace korvine
