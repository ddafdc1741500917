/*
 * Draws small entities into the shared Database, aims at them with clicks and windows, and checks
 * both the count SelezionaEntita returns and the StatoSelezione it leaves on the records. The
 * first tests call the search directly; the later ones drive a registered command with typed
 * lines, the right button and Esc, or compare rendered pictures. Selection state stays on the
 * records between calls, so DeselezionaTutto comes before an aim that needs a fresh start.
 */
#include "cad/snapselect/Selezione.h"

#include "cad/core/Database.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Rigeneratore.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "platform/TelaImmagine.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using testing::ElementsAre;

// Offsets small test coordinates to the size of real map coordinates, so that lost precision
// shows: near 5000000 a float moves in steps of 0.5, more than some of the distances tested here.
Punto2D Utm(double x, double y)
{
    return {500000 + x, 5000000 + y};
}

Punto3D Utm3(double x, double y)
{
    return ConQuota(Utm(x, y), 0);
}

Mira Clic(double x, double y)
{
    return MiraDelClic(Utm(x, y));
}

Mira Finestra(double x1, double y1, double x2, double y2)
{
    return Mira::DaAngoli(Utm(x1, y1), Utm(x2, y2));
}

// One state for each record in list order, children included: a polyline gives its own state and
// then one for each vertex.
std::vector<int> Stati()
{
    std::vector<int> stati;
    for (const InfoEntita& record : Database.ListaEntita)
        stati.push_back(record.StatoSelezione);
    return stati;
}

/// Its line runs from (0,0) to (10,0), and its attribute stands at (0,20).
void CreaBlocco()
{
    // The insertion subtracts the base and then scales, so the line's end lands at (105 - 100) * 2
    // = 10.
    AggiungiDefinizioneBlocco({.Nome = "B", .Base = {100, 100, 0}});
    Database.ListaBlocchi.Aggiungi({.TipoEntita = Genere::Linea, .P1 = {100, 100, 0}, .P2 = {105, 100, 0}});
    AggiungiInserimentoBlocco({}, "B", {.Punto = Utm3(0, 0), .Scala = {2, 2, 2}});
    CreaEntitaAttributo({}, {.Testo = "A", .Punto = Utm3(0, 20)}, {.Tipo = TipoTesto::AttributoDiBlocco});
}

const std::vector<Punto3D> Rombo = {Utm3(10, 0), Utm3(0, 10), Utm3(-10, 0), Utm3(0, -10)};

// One kind of entity, with the aims that must take it and those that must miss. Maschera is the
// snap mask in force meanwhile; it decides whether text answers over its whole box and an area
// over its inside.
struct Caso {
    const char* Nome;
    std::function<void()> Crea;
    std::vector<Mira> Prese;
    std::vector<Mira> Mancate;
    int Maschera = 0;
};

using Selezione = ProvaDisegno;

TEST_F(Selezione, EachKindByPickWindowAndCrossing)
{
    // At this scale a click reaches roughly half a unit: from the diagonal line, (5, 5.5) is 0.35
    // away and hits, while (5, 6) is 0.71 away and misses.
    Vista.ScalaVista = 0.1;
    Impostazioni.TipoPunto = 34;
    Impostazioni.DimensionePunto = -4;
    const auto testo = [] { CreaEntitaTesto({}, {.Testo = "ABCDE\nlonger line", .Punto = Utm3(0, 0), .Altezza = 5}); };
    const auto area = [] { CreaIsola(CreaArea({}, {}, Rombo), {}, std::vector{Utm3(-1, 2), Utm3(1, 2), Utm3(0, 5)}); };
    // A window drawn from left to right must hold the entity whole; one drawn from right to left
    // need only touch it. A block is stricter: the window from 8 to 6 cuts its line and still
    // misses.
    const Caso casi[] = {
        {"point",
         [] { CreaEntitaPunto({}, Utm3(0, 0)); },
         {Clic(4.3, 0), Clic(1.4, 1.4), Finestra(5, -1, 3, 1)},
         {Clic(2.8, 2.8), Finestra(-1, -1, 1, 1)}},
        {"line",
         [] { CreaEntitaLinea({}, Utm3(0, 0), Utm3(10, 10)); },
         {Clic(5, 5.5), Finestra(0, 0, 10, 10), Finestra(6, 0, 4, 10)},
         {Clic(11, 11), Clic(5, 6), Finestra(0, 0, 9, 10), Finestra(9, 0, 7, 2)}},
        {"circle",
         [] { CreaEntitaCerchioRaggio({}, Utm3(0, 0), 10); },
         {Clic(0, 10.3), Finestra(-10, -10, 10, 10), Finestra(11, -1, 9, 1)},
         {Clic(0, 0), Finestra(1, -1, -1, 1)}},
        {"arc through east",
         [] {
             // The angles are radians and the end, 7, lies past a full turn, so the arc passes
             // through (10, 0). Its ends have x near 7.1 and 7.5, yet a window that stops at 9
             // must not hold it.
             CreaEntitaArcoAngoli({}, {Utm(0, 0), 10, 5.5, 7});
         },
         {Clic(10, 1), Finestra(6, -8, 11, 8), Finestra(11, -1, 9, 1)},
         {Clic(-10, 0), Finestra(6, -8, 9, 8), Finestra(-9, -1, -11, 1)}},
        {"elliptic arc through east",
         [] {
             // Here the end is smaller than the start, and the arc still runs through zero, by way
             // of (10, 0).
             CreaEntitaEllisse({}, {Utm(0, 0), {10, 0}, 0.5, 5.5, 1});
         },
         {Clic(10, 0), Finestra(5, -5, 11, 5), Finestra(11, -1, 9, 1)},
         {Clic(-10, 0), Finestra(-9, -1, -11, 1)}},
        {"text", testo, {Clic(0, 0), Finestra(-1, -1, 1, 1)}, {Clic(10, 2), Finestra(11, -1, 9, 1)}},
        {"text box", testo, {Clic(19, 2), Finestra(11, -1, 9, 1)}, {Clic(21, 2), Clic(-2, 2)}, OsnapTesto},
        {"bulge",
         [] {
             // A bulge of 1 is a half circle, run counterclockwise from (0,0) to (10,0), so it
             // hangs below the chord and is lowest at (5,-5).
             CreaPolilinea({}, std::vector<Vertice>{{Utm3(0, 0), 1}, {Utm3(10, 0)}});
         },
         {Clic(5, -5), Finestra(0, -6, 10, 1), Finestra(6, -6, 4, -4)},
         {Clic(5, 0), Clic(5, 5), Finestra(0, -1, 10, 1)}}, // a window round the chord leaves the arc out
        {"lone vertex",
         [] { CreaPolilinea({}, std::vector{Utm3(0, 0)}); },
         {Finestra(-1, -1, 1, 1)},
         {Finestra(1, 1, 2, 2)}},
        {"area", area, {Clic(5, 5), Finestra(6, 4, 4, 6)}, {Clic(0, 0), Finestra(-10, -10, 9, 10)}},
        {"inside an area, level with corners", area, {Clic(0, 0), Clic(-3, 5)}, {Clic(0, 3)}, OsnapTratteggio},
        {"block",
         CreaBlocco,
         {Clic(9, 0), Clic(0, 20), Finestra(-1, -1, 11, 1), Finestra(11, -1, -1, 1)},
         {Clic(12, 0), Finestra(8, -1, 6, 1)}},
    };
    // All cases share one fixture, so each starts by emptying the list and setting its own mask.
    for (const Caso& caso : casi) {
        SvuotaElenco(Database.ListaEntita);
        Impostazioni.MascheraOsnap = caso.Maschera;
        caso.Crea();
        // The number serves twice: as the count returned and as the state expected on every
        // record. A block therefore counts as 1 although its insertion and its attribute are both
        // marked.
        for (const auto& [mire, attese] : {std::pair{caso.Prese, 1}, {caso.Mancate, 0}}) {
            for (const Mira& mira : mire) {
                EXPECT_EQ(SelezionaEntita(mira), attese) << caso.Nome << ", aim " << &mira - mire.data();
                EXPECT_THAT(Stati(), testing::Each(attese)) << caso.Nome;
                DeselezionaTutto();
            }
        }
    }
}

TEST_F(Selezione, PicksGoDownTheListButNotBelowABlock)
{
    // Of these three lines on the same spot only the last can be picked; the first two are ruled
    // out by their layer state and by being a working record.
    for (const Attributi& attributi : {Attributi{.StatoLayer = 1}, {.Selezione = RecordDiLavoro}, {}})
        CreaEntitaLinea(attributi, Utm3(0, 0), Utm3(10, 0));
    CreaBlocco();
    CreaEntitaLinea({}, Utm3(0, 0), Utm3(10, 0));
    // The first click takes the line at index 2, the second the block with its attribute, and the
    // third stops at the block without reaching the line after it.
    for (const int attese : {1, 1, 0})
        EXPECT_EQ(SelezionaEntita(Clic(5, 0)), attese);
    // The filter leaves the block out of the search, so the last line can be reached and gets
    // state 3. The working record keeps its -1 even when everything is deselected.
    EXPECT_EQ(SelezionaEntita(Clic(5, 0), {.Stato = 3, .Filtro = "L"}), 1);
    EXPECT_THAT(Stati(), ElementsAre(0, -1, 1, 1, 1, 3));
    DeselezionaTutto();
    EXPECT_THAT(Stati(), ElementsAre(0, -1, 0, 0, 0, 0));
}

TEST_F(Selezione, TheSearchFollowsAppendsAndChanges)
{
    CreaPolilinea({}, std::vector{Utm3(0, 0), Utm3(10, 0)});
    EXPECT_EQ(SelezionaEntita(Clic(50, 0)), 0);
    CreaVerticePolilinea({}, {Utm3(60, 0)});
    EXPECT_EQ(SelezionaEntita(Clic(50, 0)), 1);
    DeselezionaTutto();
    // Record 1 is the first vertex. Moving it makes the first segment run from (10,90) to (10,0),
    // so (10,80) now lies on it.
    Database.ListaEntita.Modifica(1).P1 = Utm3(10, 90);
    EXPECT_EQ(SelezionaEntita(Clic(10, 80)), 1);
}

TEST_F(Selezione, AStretchWindowMarksWhatLiesInside)
{
    CreaEntitaLinea({}, Utm3(-30, 20), Utm3(1, 20));
    CreaPolilinea({}, std::vector{Utm3(1, 21), Utm3(30, 21)});
    CreaBlocco();
    IniziaComando(Comando::Stira);
    // The window spans x from -5 to 5 and y from 15 to 25. Children inside it get state 2: the
    // vertex at (1,21) and the attribute at (0,20). The vertex at (30,21) gets only the 1 of its
    // polyline, and the insertion at (0,0) stays 0.
    EXPECT_EQ(SelezionaEntita(Finestra(5, 15, -5, 25), {.StatoFigli = 2}), 3);
    EXPECT_THAT(Stati(), ElementsAre(1, 1, 2, 1, 0, 2));
    EXPECT_FALSE(InizioDaStirare(Database.ListaEntita[0]));
    EXPECT_TRUE(FineDaStirare(Database.ListaEntita[0]));
}

TEST_F(Selezione, AWaitingCommandActsOnlyOnASelection)
{
    int azioni = 0;
    RegistraPassi(Comando::Esplodi, PassiDiSelezione([&] { ++azioni; }));
    CreaEntitaLinea({}, Utm3(0, 0), Utm3(10, 0));
    SelezionaPoiAgisci(Comando::Esplodi, "?");
    InoltraTastoDestro();
    SelezionaPoiAgisci(Comando::Esplodi, "?");
    // The first line is half a point and is refused; the other two are the corners (-10,-10) and
    // (20,10) of a window round the line.
    for (const char* riga : {"499990", "499990,4999990", "500020,5000010"})
        InoltraRiga(riga);
    EXPECT_EQ(azioni, 0);
    // The count goes from 0 to 2 over these two calls: Esc still acts once something is selected,
    // and a command started on a standing selection acts without waiting.
    InoltraEsc();
    SelezionaPoiAgisci(Comando::Esplodi, "?");
    EXPECT_EQ(azioni, 2);
    EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
    EXPECT_THAT(utente.Righe, testing::IsSupersetOf({"- Annullato -", "Punto non valido - Reinserirlo", "Trovati: 1"}));
}

TEST_F(Selezione, AnEmptyLineIsNoPointAndTheSelectionGoesOn)
{
    int azioni = 0;
    RegistraPassi(Comando::Esplodi, PassiDiSelezione([&] { ++azioni; }));
    CreaEntitaLinea({}, Utm3(0, 0), Utm3(10, 0));
    SelezionaPoiAgisci(Comando::Esplodi, "?");
    InoltraRiga("500005,5000000");
    InoltraRiga("499990,4999990"); // opens a window
    // Drops the earlier messages, so that the two counted below can only come from the blank
    // lines.
    utente.SvuotaRighe();
    for (const char* riga : {"", " "})
        InoltraRiga(riga);
    EXPECT_EQ(utente.Righe, QStringList(2, "Punto non valido - Reinserirlo"));
    EXPECT_EQ(StatoComando.Codice, Comando::Esplodi);
    EXPECT_EQ(StatoComando.Passo, 1);
    EXPECT_EQ(azioni, 0);

    InoltraTastoDestro();
    EXPECT_EQ(azioni, 1);
    EXPECT_EQ(Database.ContatoreSelezionati, 1);
}

TEST_F(Selezione, TheHighlightComesAndGoes)
{
    RegistraComandiSelezione();
    Vista.Inquadra({0.1, Utm(-10, -10)});
    CreaEntitaLinea({}, Utm3(0, 0), Utm3(40, 0));
    Rigeneratore rigeneratore;
    auto& tela = static_cast<TelaImmagine&>(utente.TelaDisegno());
    const auto figura = [&] {
        rigeneratore.Aggiorna(tela);
        // The copy keeps its own pixels, so a later redraw cannot change a picture already taken.
        return tela.Immagine().copy();
    };
    const QImage normale = figura();
    InoltraClic(Utm(5, 0));
    const QImage evidenziata = figura();
    const Pixel medio = MondoASchermo(Utm(20, 0));
    EXPECT_EQ(evidenziata.pixelColor(medio.X, medio.Y - 3), QColor(Qt::blue));
    // Starts 20 pixels to the right of the middle, clear of the blue mark tested above, so it
    // compares the line itself.
    const QRect tratto(medio.X + 20, medio.Y, 40, 1);
    EXPECT_NE(evidenziata.copy(tratto), normale.copy(tratto));
    DeselezionaTutto();
    EXPECT_EQ(figura(), normale);
}

} // namespace
} // namespace korvine
