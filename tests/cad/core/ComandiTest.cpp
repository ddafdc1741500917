/*
 * Checks how commands are started, suspended, resumed and named. EseguiComando runs a registered
 * start action, while InoltraClic hands clicks to the steps registered for the command in
 * progress. Both work on global state, so the order of the calls in each test matters.
 */
#include "cad/core/Comandi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Passi.h"
#include "platform/Giornale.h"
#include "support/ProvaDisegno.h"

namespace korvine {

using ComandiTest = ProvaDisegno;

TEST_F(ComandiTest, OnlyAvailableCommandsRunAndOnlySomeModifyTheDrawing)
{
    int avviati = 0;
    RegistraComando({.Id = Comando::ZoomIn, .Avvia = [&] { ++avviati; }});
    RegistraComando({.Id = Comando::Ellisse, .Avvia = [&] { ++avviati; }, .SoloSenzaUcs = true});

    Impostazioni.UcsAttivo = true;
    // Three requests, one start: the ellipse is refused while the UCS is active and 4711 is not
    // registered. Neither may replace the last command, which the space bar would repeat.
    for (const Comando id : {Comando::ZoomIn, Comando::Ellisse, Comando{4711}})
        EseguiComando(id);
    EXPECT_EQ(avviati, 1);
    EXPECT_EQ(Comandi.UltimoComando, Comando::ZoomIn);
    EXPECT_FALSE(Database.DisegnoModificato);

    Impostazioni.UcsAttivo = false;
    EseguiComando(Comando::Ellisse);
    EXPECT_TRUE(Database.DisegnoModificato);
}

TEST_F(ComandiTest, SuspensionsNestAndANewCommandEndsThemAll)
{
    std::vector<int> passiTerminati;
    RegistraPassi(Comando::Polilinea, {.Clic = [](Punto2D) { ++StatoComando.Passo; },
                                       .Termina = [&] { passiTerminati.push_back(StatoComando.Passo); },
                                       .Ripresa = "Ripreso"});
    IniziaComando(Comando::Polilinea);
    const Timbro timbro = StatoComando.Operazione;
    InoltraClic({});

    // Two levels deep: the pan suspends the polyline and is then suspended itself while a zoom
    // takes a new stamp. The polyline must still come back with its own stamp.
    SospendiComando();
    ProseguiCome(Comando::Pan);
    SospendiComando();
    NuovaOperazione(Comando::ZoomFinestra);
    RiprendiComando();
    EXPECT_EQ(StatoComando.Codice, Comando::Pan);
    RiprendiComando();
    InoltraClic({});
    EXPECT_EQ(StatoComando.Operazione, timbro);

    SospendiComando();
    ProseguiCome(Comando::Pan);
    EXPECT_TRUE(ComandoInCorso(Comando::Polilinea));
    IniziaComando(Comando::Ellisse);
    // Termina runs once although the polyline lies suspended under a pan, and sees step 2: one
    // click before the first suspension and one after it.
    EXPECT_THAT(passiTerminati, testing::ElementsAre(2));
    EXPECT_EQ(utente.Righe, (QStringList{"Ripreso", "- Annullato -"}));
}

TEST_F(ComandiTest, AChangeIsNamedByTheItemThatRanItElseByTheCommandTypedRepeatedOrClicked)
{
    QStringList nomi;
    RegistraComando({.Id = Comando::Pivot3Punti, .Nome = "Crea pivot da 3 punti", .Avvia = [&] {
                         nomi << NomeModificaInVigore();
                         IniziaComando(Comando::Pivot3Punti);
                     }});
    RegistraPassi(Comando::Pivot3Punti, {.Clic = [&](Punto2D) { nomi << NomeModificaInVigore(); }});

    {
        // The menu's item, which opens a window, without its dots.
        const NomeModifica voce("CREA PIVOT DA 3 PUNTI...");
        EseguiComando(Comando::Pivot3Punti);
    }
    // Repeated with the space bar, and the click that stores the pivot long after the item.
    EseguiComando(Comandi.UltimoComando);
    InoltraClic({500000, 0});
    AnnullaComandoCorrente();
    InoltraClic({});
    // The start and the repeat give one name each, and so does the first click; the click after
    // the cancel reaches no step and adds none.
    EXPECT_EQ(nomi, (QStringList{"CREA PIVOT DA 3 PUNTI", "Crea pivot da 3 punti", "Crea pivot da 3 punti"}));
    EXPECT_EQ(NomeModificaInVigore(), "");
}

} // namespace korvine
