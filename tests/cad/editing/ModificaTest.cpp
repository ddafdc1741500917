/*
 * Drives the editing commands as a user would, with typed lines, clicks and right-button presses,
 * and checks the entities left in the shared Database. Most tests build a small drawing, select
 * entities, run a command through Esegui or SuTutto, and then read the result through Tutte and
 * PuntiDi. Undo is checked by comparing full text snapshots from before and after. Chain building
 * is also tested on its own, without a drawing.
 */
#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Tabelle.h"
#include "cad/editing/Catene.h"
#include "cad/editing/ComandiEditing.h"
#include "cad/editing/Congela.h"
#include "cad/editing/ProprietaMultiplo.h"
#include "cad/editing/ui/FinProprietaMultiplo.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Curve.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Riempimenti.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Trasformazione.h"
#include "cad/snapselect/Selezione.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QComboBox>

namespace korvine {
namespace {

using testing::ElementsAre;

// Compares by distance in space, so an error in z counts as much as one in x or y. The limit of
// 1e-4 is finer than the gaps that joining closes, and a NaN coordinate does not match.
MATCHER_P3(Presso, x, y, z, "")
{
    *result_listener << arg.X << "," << arg.Y << "," << arg.Z;
    return std::hypot(arg.X - x, arg.Y - y, arg.Z - z) < 1e-4;
}

// Writes records as text, descending into Figli so that islands are included. With 17 significant
// digits two different doubles cannot print alike, so a change in the last bit shows. Identifiers
// and operation numbers are part of the text, but the selection state is not, so tests that care
// about selection must check it separately.
QString Descrivi(std::span<const InfoEntita> record)
{
    QString testo;
    QDebug flusso(&testo);
    flusso << qSetRealNumberPrecision(17);
    for (const InfoEntita& r : record)
        flusso << char(r.TipoRecord) << char(r.TipoEntita) << int(r.SottoTipo) << r.StatoLayer << r.IndiceLayer
               << r.ValoreTipoLinea << r.ValoreColore << r.Identificativo << r.Operazione << r.P1.X << r.P1.Y << r.P1.Z
               << r.P2.X << r.P2.Y << r.P2.Z << r.Angolo1 << r.Angolo2 << r.RaggioAltezza << r.FattoreLarghezza
               << r.Contenuto << Descrivi(r.Figli);
    return testo;
}

class Modifica : public ProvaDisegno {
protected:
    Modifica() { RegistraComandiEditing(); }

    /// An empty line stands for the right button.
    static void Esegui(Comando comando, const QStringList& righe = {})
    {
        EseguiComando(comando);
        for (const QString& riga : righe)
            riga.isEmpty() ? InoltraTastoDestro() : InoltraRiga(riga);
    }

    static void SuTutto(Comando comando, const QStringList& righe = {})
    {
        SelezionaTutto();
        Esegui(comando, righe);
    }

    /// Every field of every entity, whatever their order.
    static QStringList Istantanea()
    {
        QStringList entita;
        for (const Entita una : EntitaDi(Database.ListaEntita))
            entita.append(Descrivi(una.Record()));
        // Sorted so that an undo which puts entities back at other positions in the list still
        // compares equal.
        entita.sort();
        return entita;
    }

    // Returns handles in list order, which the indexes and ElementsAre checks rely on. A handle
    // reads the live list: the stretch test takes its area once and sees a later move through it.
    std::vector<Entita> Tutte(Genere genere) const
    {
        std::vector<Entita> trovate;
        for (const Entita entita : EntitaDi(lista))
            if (entita->TipoEntita == genere)
                trovate.push_back(entita);
        return trovate;
    }

    // A point keeps its position in its own record, while the other kinds are read from the
    // records after the head. For an insert this therefore gives its attributes, not its insertion
    // point.
    std::vector<Punto3D> PuntiDi(Genere genere) const
    {
        std::vector<Punto3D> punti;
        for (const Entita entita : Tutte(genere))
            for (const InfoEntita& record : genere == Genere::Punto ? entita.Record() : entita.Seguito())
                punti.push_back(record.P1);
        return punti;
    }

    // Returns five points, the first repeated at the end to close the outline.
    static std::vector<Punto3D> Quadrato(double da, double a) { return {{da, da}, {a, da}, {a, a}, {da, a}, {da, da}}; }

    /// One entity of each kind, within (0,0) and (40,40).
    static void CreaCampionario()
    {
        CreaEntitaPunto({}, {1, 2, QuotaMancante});
        CreaEntitaLinea({}, {3, 1, 1}, {9, 2, 2});
        CreaEntitaArcoAngoli({}, {{12, 12}, 3, 6, 7});
        CreaEntitaCerchioRaggio({}, {20, 5, 0}, 2);
        CreaEntitaEllisse({}, {{30, 8}, {4, 1}, 0.5, 1, 3});
        CreaEntitaTesto({}, {.Testo = "AB", .Punto = {5, 30}, .Rotazione = 6});
        // The sides run straight, then as a half circle (bulge 1), then straight, with z going 0,
        // 2, 4, 0. The repeated first vertex makes the outline closed.
        CreaPolilinea({}, std::vector<Vertice>{{{2, 20, 0}}, {{6, 20, 2}, 1}, {{6, 24, 4}}, {{2, 20, 0}}});
        CreaIsola(CreaArea({}, {}, Quadrato(20, 30)), {}, Quadrato(22, 24));
        CreaFaccia3D({}, {}, Quadrato(32, 36));
        CreaTestaEntita(Genere::Tratteggio, {}, {.Modello = 0, .Scala = -1});
        for (int i = 0; i < 4; ++i)
            CreaVerticeEntita(Genere::Tratteggio, {}, Quadrato(14, 18)[i], Quadrato(14, 18)[i + 1]);
        AggiungiDefinizioneBlocco({"PALO"});
        InfoEntita membro = NuovoRecord(Genere::Linea, {});
        membro.P2 = {2, 1, 0};
        // Goes into the definition opened just before, so it must be added before any other
        // definition.
        Database.ListaBlocchi.Aggiungi(membro);
        AggiungiInserimentoBlocco({}, "PALO", {.Punto = {10, 35}, .Rotazione = 6});
        // Belongs to the insert created just before it, so the two calls must stay together and in
        // this order.
        CreaEntitaAttributo({}, {.Testo = "7", .Punto = {15, 35}}, {.Tipo = TipoTesto::AttributoDiBlocco});
    }

    const ElencoEntita& lista = Database.ListaEntita;
};

TEST_F(Modifica, OneUndoGivesEveryKindBack)
{
    CreaCampionario();
    const QStringList prima = Istantanea();
    const std::function<void()> modifiche[] = {
        [] {
            SuTutto(Comando::Sposta, {"0,0,0", "500000,5000000,3"});
        },
        [] {
            SuTutto(Comando::Duplica, {"0,0", "50,0"});
        },
        [] {
            // Turning back by the same angle would leave rounding errors that the snapshot shows,
            // so undo has to restore the stored values.
            SuTutto(Comando::Ruota, {"1,1", "33"});
        },
        [] { SuTutto(Comando::Esplodi); },
        [] { SuTutto(Comando::Unisci); },
        [] { SuTutto(Comando::Arrotonda); },
        [] {
            Esegui(Comando::Dividi, {"22,5", "5"});
        },
        [] {
            // The window spans x 4 to 50 and cuts through entities: the line from (3,1) to (9,2)
            // has just its second end inside. The empty line ends the windows, and the last two
            // points give the displacement.
            Esegui(Comando::Stira, {"50,50", "4,-1", "", "0,0", "3,4"});
        },
        [] {
            SelezionaTutto();
            ApplicaProprieta({.Tinta = 255, .AltezzaTesto = 3, .Congelata = true},
                             NuovaOperazione(Comando::ProprietaMultiplo));
        },
    };
    for (const auto& modifica : modifiche) {
        SCOPED_TRACE(&modifica - modifiche);
        modifica();
        EXPECT_EQ(StatoComando.Codice, Comando::Nessuno);
        EXPECT_NE(Istantanea(), prima);
        EXPECT_NE(NomeUltimaOperazione(), "Sconosciuto");
        AnnullaUltimaOperazione();
        // An assertion, because the next edit starts from this drawing and would otherwise be
        // compared with a wrong base.
        ASSERT_EQ(Istantanea(), prima);
        // No operation may remain, so each edit must be a single undo step, and building the
        // sample must have recorded none.
        EXPECT_FALSE(NomeUltimaOperazione());
        // The snapshot does not cover selection, so what is still selected would otherwise pass
        // unnoticed into the next edit.
        DeselezionaTutto();
    }
}

TEST_F(Modifica, EveryKindTurnsAndScalesAsAWhole)
{
    CreaCampionario();
    for (const double scala : {1.0, 2.0}) {
        // A quarter turn is used because it maps an upright box onto an upright box, so the
        // extents can be compared corner by corner.
        const Trasformazione quarto{.Posa = {{500000, 5000000, 0}, {scala, scala, scala}, AngoloRetto}};
        for (const Entita entita : EntitaDi(lista)) {
            if (entita->TipoEntita == Genere::Punto) // its symbol has a size of its own
                continue;
            SCOPED_TRACE(char(entita->TipoEntita));
            // The transformation works on a copy, so the second scale starts from the same
            // entities as the first.
            std::vector copia(entita.Record().begin(), entita.Record().end());
            TrasformaEntita(copia, quarto);
            const Rettangolo prima = EstensioneEntita(entita).Pianta;
            const Rettangolo dopo = EstensioneEntita(Entita(copia, 0)).Pianta;
            // The turn sends (x, y) to (-y, x), so the new lower left corner comes from the old
            // upper left one. A box from (0,0) to (2,1) becomes one from (-1,0) to (0,2).
            EXPECT_LT(CalcolaDistanza(dopo.Min, quarto({prima.Min.X, prima.Max.Y}).XY()), 1e-6);
            EXPECT_LT(CalcolaDistanza(dopo.Max, quarto({prima.Max.X, prima.Min.Y}).XY()), 1e-6);
        }
    }
}

TEST_F(Modifica, CopiesKeepFlagsIslandsAndUnknownHeights)
{
    CreaCampionario();
    // The frozen circle stays out of the copy, while the polyline is closed and is therefore still
    // copied.
    CongelaEntitaPerTipo({.PoliAperte = true, .Cerchi = true});
    SuTutto(Comando::Duplica, {"0,0,5", "100,0,7"});
    EXPECT_EQ(Tutte(Genere::Cerchio).size(), 1u);
    // The displacement is (100, 0, 2). A point without a height must not gain one by adding 2,
    // whereas the line's z goes from 1 to 3.
    EXPECT_THAT(PuntiDi(Genere::Punto)[1], Presso(101, 2, QuotaMancante));
    EXPECT_THAT(Tutte(Genere::Linea)[1]->P1, Presso(103, 1, 3));
    EXPECT_TRUE(Tutte(Genere::Polilinea).at(1)->Chiusa());
    EXPECT_THAT(Tutte(Genere::Area)[1]->Figli[1].P1, Presso(122, 22, 2));
    EXPECT_EQ(Database.ContatoreSelezionati, 11);

    // Acts on the originals, which are still selected after the copy. Subtracting the heights
    // would give -999999.999, yet the line's z must stay 1.
    Esegui(Comando::Sposta, {"0,0,999999.999", "1,0,0"});
    EXPECT_THAT(Tutte(Genere::Linea)[0]->P1, Presso(4, 1, 1));
}

TEST_F(Modifica, APickedAngleTurnsInTheUsersSense)
{
    Impostazioni.Angoli = {PiGreco / 180, 1, 1};
    CreaEntitaPunto({}, {0, 1, 0});
    SuTutto(Comando::Ruota, {"0,0", "abc"});
    // "abc" is refused and the prompt stays open for the click. The click points along +x, which
    // these settings read as 90, because zero is up and angles run clockwise. The point at (0,1)
    // therefore turns to (1,0).
    InoltraClic({10, 0});
    EXPECT_EQ(utente.UltimaRiga(), "90.000");
    EXPECT_THAT(lista[0].P1, Presso(1, 0, 0));
}

TEST_F(Modifica, ExplodeKeepsWhatGivesNoParts)
{
    CreaCampionario();
    CongelaEntitaPerTipo({.Testi = true});
    SelezionaTutto();
    ApplicaProprieta({.Riempimento = RiempimentoSolido}, {});
    Esegui(Comando::Esplodi);
    EXPECT_EQ(utente.UltimaRiga(), "4 entità esplose - 7 entità ignorate");
    EXPECT_EQ(Tutte(Genere::Tratteggio).size(), 1u);
    // The second text is the insert's attribute, which outlives the insert and changes its
    // subtype.
    EXPECT_EQ(Tutte(Genere::Testo).at(1)->SottoTipo, TipoTesto::Attributo);
    // The sample's own line, the two straight sides of the polyline and the one line inside PALO.
    EXPECT_EQ(Tutte(Genere::Linea).size(), 4u);
    // The half circle from (6,20,2) to (6,24,4) has its centre at (6,22) and takes the mean
    // height, 3.
    EXPECT_THAT(Tutte(Genere::Arco).at(1)->P1, Presso(6, 22, 3));
    ASSERT_EQ(Tutte(Genere::Area).size(), 2u);
    // The island has become an area of its own, so the outer one no longer holds it.
    EXPECT_TRUE(Tutte(Genere::Area)[0]->Figli.empty());
    // The face turns into a polyline, the only one left because the original was split into its
    // sides.
    EXPECT_EQ(PuntiDi(Genere::Polilinea), Quadrato(32, 36));
    EXPECT_TRUE(std::ranges::none_of(lista, &InfoEntita::Selezionata));
}

TEST_F(Modifica, JoinTurnsArcsWithTheChainAndLeavesWholeTurns)
{
    CreaEntitaLinea({}, {4, 0, 0}, {2.0005, 0, 0});
    CreaEntitaArcoAngoli({}, {{1, 0}, 1, 0, PiGreco});
    // A full turn has no loose ends to join, so it must stay as it is and is not counted in the
    // message.
    CreaEntitaArcoAngoli({}, {{9, 9}, 1, 1, 1 + AngoloGiro});
    SuTutto(Comando::Unisci);
    EXPECT_EQ(utente.UltimaRiga(), "UNISCI: 2 entità unite");
    // The gap of 0.0005 is closed at the arc's end, (2,0); a vertex at 2.0005 would miss the 1e-4
    // limit.
    EXPECT_THAT(PuntiDi(Genere::Polilinea), ElementsAre(Presso(0, 0, 0), Presso(2, 0, 0), Presso(4, 0, 0)));
    // The arc runs counterclockwise from (2,0) to (0,0), but the chain passes it the other way, so
    // the half circle's bulge of 1 changes sign.
    EXPECT_NEAR(Tutte(Genere::Polilinea)[0].Seguito()[0].Bulge(), -1, 1e-12);
    EXPECT_EQ(Database.ContatoreEntita, 2);
}

TEST(Catene, StartAtLooseEndsAndStopAtGaps)
{
    const auto lunghezze = [](const std::vector<SegmentoUnione>& segmenti) {
        std::vector<std::size_t> conti;
        for (const auto& catena : Concatena(segmenti))
            conti.push_back(catena.size());
        return conti;
    };
    // A gap of 0.002 breaks the chain, and so does a difference of 1 in height alone.
    EXPECT_THAT(lunghezze({{{0, 0}, {1, 0}}, {{1.002, 0}, {2, 0}}, {{2, 0, 1}, {3, 0}}}), ElementsAre(1, 1, 1));
    // A ring has no loose end to start from but must still be followed, turning the second
    // segment, which is stored backwards.
    EXPECT_THAT(lunghezze({{{0, 0}, {1, 0}}, {{1, 1}, {1, 0}}, {{0, 0}, {1, 1}}}), ElementsAre(3));
    // Starting from the first segment's own start would give chains of 2 and 1. Starting at a
    // loose end, (5,-1) or (9,1), takes in all three.
    EXPECT_THAT(lunghezze({{{0, 0}, {5, 1}}, {{0, 0}, {5, -1}}, {{5, 1}, {9, 1}}}), ElementsAre(3));
    // At the fork the chain continues with the segment listed first, and the other one is left by
    // itself.
    EXPECT_THAT(lunghezze({{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 5}}}), ElementsAre(2, 1));
}

TEST_F(Modifica, DivideMeasuresAlongCurves)
{
    CreaEntitaCerchioRaggio({}, {50, 0, 1}, 5);
    CreaPolilinea({}, std::vector<Vertice>{{{0, 0, 0}, -1}, {{10, 0, 4}}});
    CreaEntitaEllisse({}, {{30, 30}, {4, 0}, 0.5});
    // The right button gives up at the count prompt, and the circle picked before it must not stay
    // selected.
    Esegui(Comando::Dividi, {"55,0", ""});
    EXPECT_FALSE(lista[0].Selezionata());
    // 1 and 100001 are out of range and are asked for again; 3 is taken.
    Esegui(Comando::Dividi, {"5,5", "1", "100001", "3"});
    Esegui(Comando::Dividi, {"55,0", "2"});
    Esegui(Comando::Dividi, {"34,30", "2"});
    // The half circle rises from (0,0) over (5,5), so a third of its length lies at x = 5 - 2.5
    // and z = 4/3. An open curve gets one point fewer than its parts, a closed one as many as its
    // parts.
    EXPECT_THAT(PuntiDi(Genere::Punto),
                ElementsAre(Presso(2.5, 4.33013, 4.0 / 3), Presso(7.5, 4.33013, 8.0 / 3), Presso(55, 0, 1),
                            Presso(45, 0, 1), Presso(34, 30, 0), Presso(26, 30, 0)));
}

TEST_F(Modifica, DivideRefusesACountThatIsNoWholeNumberOrMorePartsThanADrawingCanHold)
{
    CreaEntitaCerchioRaggio({}, {50, 0, 1}, 5);
    Esegui(Comando::Dividi, {"55,0", "tre", "2.5", "99999999", "2"});
    // "tre" and "2.5" both get this message, as neither is a whole number. The one about invalid
    // points must not appear, since a count is being asked for.
    EXPECT_THAT(utente.Righe.filter("Il numero di tratti deve essere maggiore di 1"), testing::SizeIs(2));
    EXPECT_FALSE(utente.Righe.contains("Punto non valido - Reinserirlo"));
    EXPECT_TRUE(utente.Righe.contains("Il numero di tratti non può superare 100000"));
    EXPECT_EQ(PuntiDi(Genere::Punto).size(), 2u);
}

TEST_F(Modifica, StretchMovesWhatTheWindowsHold)
{
    CreaCampionario();
    const QStringList prima = Istantanea();
    // The first empty line ends the windows and the second gives up at the base point. Nothing may
    // move, and the marks the windows left on the records must be gone.
    Esegui(Comando::Stira, {"50,50", "4,-1", "", ""});
    EXPECT_EQ(Istantanea(), prima);
    EXPECT_TRUE(std::ranges::none_of(lista, [](auto& record) { return record.StatoSelezione > Selezionato; }));

    // The first window holds the area's corner (20,20) but not the island's at (22,22). The second
    // holds the attribute at (15,35) but not its insert at (10,35). The 9 in z must have no
    // effect.
    Esegui(Comando::Stira, {"21,21", "19,19", "14.5,34.5", "18,38", "", "0,0,0", "-1,0,9"});
    const Entita area = Tutte(Genere::Area)[0];
    EXPECT_THAT(area.Seguito().front().P1, Presso(19, 20, 0));
    // The corner is stored both as the start of the first side and as the end of the last, and
    // both must move or the outline opens.
    EXPECT_THAT(area.Seguito().back().P2, Presso(19, 20, 0));
    EXPECT_THAT(area->Figli[1].P1, Presso(22, 22, 0));
    EXPECT_THAT(Tutte(Genere::Blocco)[0]->P1, Presso(10, 35, 0));
    EXPECT_THAT(PuntiDi(Genere::Blocco), ElementsAre(Presso(14, 35, 0)));

    // This window holds the whole area, so the island moves along with it.
    Esegui(Comando::Stira, {"18.5,19", "31,31", "", "0,0", "0,1"});
    EXPECT_THAT(area->Figli[1].P1, Presso(22, 23, 0));
}

TEST_F(Modifica, LayersFollowTheReferenceAndFreeze)
{
    const int rosso = AggiungiLayer({.Nome = "ROSSO", .ValoreColore = 255});
    const int altro = AggiungiLayer({.Nome = "ALTRO"});
    CreaEntitaLinea({}, {0, 0, 0}, {9, 0, 0});
    CreaEntitaLinea({.Layer = altro}, {0, 10, 0}, {9, 10, 0});
    CreaEntitaLinea({.Layer = rosso, .Tinta = DaBlocco}, {0, 20, 0}, {9, 20, 0});
    const QStringList prima = Istantanea();

    // Nothing lies at (5,15), so the reference is asked for again. The line at y 20 has no colour
    // of its own, so its layer's 255 is used, and it goes to the picked line's layer rather than
    // to the line.
    Esegui(Comando::CambiaColore, {"5,10", "", "5,15", "5,20"});
    EXPECT_EQ(Database.ListaLayer[altro].ValoreColore, 255);
    Esegui(Comando::CambiaLayer, {"5,10", "", "5,20"});
    EXPECT_EQ(lista[1].IndiceLayer, rosso);
    Esegui(Comando::CongelaLayer, {"5,0", "5,20", ""});
    // The line at y 0 was picked too, but stays unfrozen. The one at y 10 freezes without being
    // picked, because the previous command put it on the layer of the line at y 20.
    EXPECT_FALSE(lista[0].Congelata());
    EXPECT_TRUE(lista[1].Congelata());

    for (int i = 0; i < 3; ++i)
        AnnullaUltimaOperazione();
    EXPECT_EQ(Istantanea(), prima);
    // The snapshot holds entities only, so the layer's colour has to be checked by itself.
    EXPECT_EQ(Database.ListaLayer[altro].ValoreColore, Bianco);
}

TEST_F(Modifica, PropertiesGoOnlyToTheKindsThatHaveThem)
{
    CreaCampionario();
    // A second insert, without attributes, to set against the sample's, which has one.
    AggiungiInserimentoBlocco({}, "PALO", {});
    SelezionaTutto();
    ApplicaProprieta({.Tinta = DaBlocco,
                      .TipoLinea = 0,
                      .AltezzaTesto = 2.5,
                      .Riempimento = RiempimentoNessuno,
                      .TintaRiempimento = 255,
                      .Blocco = "VITE"},
                     {});
    // The colour taken from the block reaches the inserts below, but not a line that lies outside
    // any block.
    EXPECT_EQ(Tutte(Genere::Linea)[0]->ValoreColore, DaLayer);
    EXPECT_EQ(Tutte(Genere::Area)[0]->TipoLineaBordo(), 0);
    EXPECT_EQ(Tutte(Genere::Area)[0]->ColoreRiempimento(), 255);
    EXPECT_EQ(Tutte(Genere::Tratteggio)[0]->Riempimento(), 0);
    // P2 follows the new height: 30 + 2.5.
    EXPECT_THAT(Tutte(Genere::Testo)[0]->P2, Presso(5, 32.5, 0));
    const std::vector<Entita> blocchi = Tutte(Genere::Blocco);
    EXPECT_EQ(blocchi[0]->ValoreColore, DaBlocco);
    EXPECT_EQ(blocchi[0].Seguito()[0].RaggioAltezza, 2.5);
    // The insert with an attribute keeps its block, while the one without takes the new name.
    EXPECT_EQ(blocchi[0]->Contenuto, "PALO");
    EXPECT_EQ(blocchi[1]->Contenuto, "VITE");
    EXPECT_EQ(utente.Finestre.size(), 1);
}

TEST_F(Modifica, TheBlockOfAnInsertIsOneThatCanBeInsertedAndStartsAsItWas)
{
    // As another program writes them: its layouts are blocks too.
    for (const char* nome : {"*Model_Space", "*Paper_Space", "PALO", "$PAPER_SPACE", "VITE"})
        AggiungiDefinizioneBlocco({nome});
    CreaEntitaLinea({}, {0, 0, 0}, {1, 1, 0});
    AggiungiInserimentoBlocco({}, "vite", {});
    AggiungiInserimentoBlocco({}, "PALO", {});
    SelezionaTutto();
    QStringList offerti;
    // Must exist before ChiediProprieta is called, since that call waits on the dialog these
    // answers fill in and close.
    const RisposteModali risposte{[&](const Operatore& finestra) {
        const auto& elenco = *finestra.Trova<QComboBox>("ElencoBlocchi");
        for (int i = 0; i < elenco.count(); ++i)
            offerti << elenco.itemText(i);
        // The list starts at the first insert's block, shown with the definition's spelling
        // although it was inserted as "vite".
        EXPECT_EQ(elenco.currentText(), "VITE");
        finestra.Imposta("ModificaBlocco", "1");
        finestra.Premi("OkButton");
    }};
    const ProprietaScelte scelte = ChiediProprieta();
    // The layout blocks are left out, whatever their case and whether they begin with * or $.
    EXPECT_EQ(offerti, QStringList({"PALO", "VITE"}));
    EXPECT_EQ(scelte.Blocco, "VITE");
    ApplicaProprieta(scelte, {});
    EXPECT_EQ(Tutte(Genere::Blocco)[1]->Contenuto, "VITE");
}

TEST_F(Modifica, JoinClosesNoRingAndBridgesNoGap)
{
    for (const auto& [a, b] : std::vector<std::pair<Punto3D, Punto3D>>{{{0, 0}, {1, 0}},
                                                                       {{1, 1}, {1, 0}},
                                                                       {{1, 1}, {0, 1}},
                                                                       {{0, 1}, {0, 0}},
                                                                       {{10, 0}, {11, 0}},
                                                                       {{11.002, 0}, {12, 0}}})
        CreaEntitaLinea({}, a, b);
    SuTutto(Comando::Unisci);
    EXPECT_EQ(utente.UltimaRiga(), "UNISCI: 6 entità unite");
    std::vector<Entita> polilinee = Tutte(Genere::Polilinea);
    ASSERT_EQ(polilinee.size(), 3u);
    std::ranges::sort(polilinee, {}, [](const Entita& p) { return p.Seguito().size(); });
    EXPECT_EQ(polilinee[0].Seguito().size(), 2u);
    ASSERT_EQ(polilinee[2].Seguito().size(), 5u);
    // The ring ends on its starting point as a fifth vertex, yet is not marked as closed.
    EXPECT_THAT(polilinee[2].Seguito().back().P1, Presso(0, 0, 0));
    EXPECT_FALSE(polilinee[2]->Chiusa());
    EXPECT_EQ(Database.ContatoreEntita, 3);

    SuTutto(Comando::Cancella);
    EXPECT_EQ(utente.UltimaRiga(), "CANCELLA: 3 entità cancellate");
    EXPECT_EQ(Database.ContatoreEntita, 0);
}

TEST_F(Modifica, RotationNormalisesArcsAndAttributesButNotInserts)
{
    CreaEntitaArcoAngoli({}, {{0, 0}, 1, 350 * PiGreco / 180, 10 * PiGreco / 180});
    AggiungiDefinizioneBlocco({"PALO"});
    Database.ListaBlocchi.Aggiungi(NuovoRecord(Genere::Punto, {}));
    AggiungiInserimentoBlocco({}, "PALO", {.Punto = {10, 35}, .Rotazione = 6});
    CreaEntitaAttributo({}, {.Testo = "7", .Punto = {15, 35}, .Rotazione = 6}, {.Tipo = TipoTesto::AttributoDiBlocco});
    SuTutto(Comando::Ruota, {"0,0", QString::number(20 * PiGreco / 180, 'g', 17)});
    const Entita arco = Tutte(Genere::Arco).at(0);
    // 350 + 20 gives 370 degrees, which must be stored as 10.
    EXPECT_NEAR(arco->Angolo1, 10 * PiGreco / 180, 1e-12);
    EXPECT_NEAR(arco->Angolo2, 30 * PiGreco / 180, 1e-12);

    // Together the two turns make exactly 1 radian, typed with 17 digits so that rounding stays
    // below 1e-12. The insert goes from 6 to 7 and keeps the value past a full turn, whereas its
    // attribute is brought back to about 0.717.
    SuTutto(Comando::Ruota, {"0,0", QString::number(1 - 20 * PiGreco / 180, 'g', 17)});
    const Entita blocco = Tutte(Genere::Blocco).at(0);
    EXPECT_NEAR(blocco->Angolo1, 7, 1e-12);
    ASSERT_EQ(blocco.Seguito().size(), 1u);
    EXPECT_NEAR(blocco.Seguito()[0].Angolo1, 7 - AngoloGiro, 1e-12);
}

TEST_F(Modifica, ADividedRingGetsItsFirstVertexOnceAndAnArcNoEnds)
{
    CreaPolilinea({}, std::vector<Vertice>{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}});
    CreaEntitaArcoAngoli({}, {{50, 50}, 5, 0, PiGreco});
    Esegui(Comando::Dividi, {"5,0", "4"});
    Esegui(Comando::Dividi, {"50,55", "4"});
    // The outline is 40 long, so its four parts begin at the corners, and (0,0) gets one point
    // although it is stored twice. The half circle gets points at 45, 90 and 135 degrees only.
    EXPECT_THAT(PuntiDi(Genere::Punto),
                ElementsAre(Presso(0, 0, 0), Presso(10, 0, 0), Presso(10, 10, 0), Presso(0, 10, 0),
                            Presso(53.5355, 53.5355, 0), Presso(50, 55, 0), Presso(46.4645, 53.5355, 0)));
}

} // namespace
} // namespace korvine
