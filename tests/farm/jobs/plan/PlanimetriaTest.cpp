/*
 * Checks the drawing of the plan and its sheet for the job named PROVA, from stored tables to
 * entities. A test writes points, segments, the job card or program settings, calls a drawing
 * function and then reads the global Database, picking entities by layer. Settings and Database
 * are shared state, so what a test writes before a call decides what the call draws, and a later
 * call in the same test sees the result of the earlier ones. Swath shapes are measured in the
 * saved drawing file by a Python script, the rest in memory. Several tests also compare the user's
 * questions, the change flags and the saved bytes after a plan that was stopped.
 */
#include "farm/jobs/plan/Planimetria.h"

#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/entities/Creazione.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Testi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Foglio.h"
#include "farm/jobs/plan/PuntiPlanimetria.h"
#include "farm/jobs/plan/TestiPlanimetria.h"
#include "platform/File.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using testing::ElementsAre;

class Planimetria : public ProvaLavoro {
protected:
    // Starts each test without any key in the section of the plan's texts, so the expected
    // heights, offsets and text mode come from the defaults and from what the test itself sets.
    Planimetria() { IniProgramma().EliminaSezione(SezioneTestiPlanimetria); }

    // Walks whole entities and takes the head of each, so one that fills several records counts
    // once. The result keeps the order of the list, which is why tests can index it, and holds
    // copies that stay valid when the list changes.
    static std::vector<InfoEntita> Su(const QString& layer)
    {
        std::vector<InfoEntita> teste;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (Database.ListaLayer[entita->IndiceLayer].Nome == layer)
                teste.push_back(entita.Testa());
        return teste;
    }

    // Contents of the texts on a layer in drawing order; entities of other kinds on the same layer
    // are skipped, so the result can be shorter than that of Su.
    static QStringList TestiSu(const QString& layer)
    {
        QStringList testi;
        for (const InfoEntita& entita : Su(layer))
            if (entita.TipoEntita == Genere::Testo)
                testi << entita.Contenuto;
        return testi;
    }

    // Writes only the given keys and leaves the others of the section as they are, so a second
    // call within a test changes one setting and keeps the rest.
    static void Imposta(const char* sezione, std::initializer_list<std::pair<const char*, const char*>> chiavi)
    {
        for (const auto& [chiave, valore] : chiavi)
            IniProgramma().ScriviTesto(sezione, chiave, valore);
    }

    // Draws a guidance plan with 3 to either side of a pass and 1 to either side of the boundary,
    // hence swaths 6 and 2 wide. The assertion at the end leaves only this helper when it fails:
    // the calling test goes on.
    static void DisegnaGuida(const QString& modalita, const std::vector<PuntoLavoro>& traccia)
    {
        AggiungiPunti(traccia);
        Esigi(ModificaSchedaLavoro("PROVA", [&](SchedaLavoro& scheda) {
            scheda.TipoImport = "PT";
            scheda.Modalita = modalita;
            scheda.Destra = scheda.Sinistra = "3";
            scheda.DestraContorno = scheda.SinistraContorno = "1";
        }));
        ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    }

    // Offsets are counted from 500000, 5000000, the same origin that Copertura subtracts, so
    // expected areas and boxes can be written in small numbers.
    static PuntoLavoro Traccia(const QString& passata, double est, double nord, const QString& descrizione = {})
    {
        return {.Descrizione = descrizione, .Posizione = {500000 + est, 5000000 + nord, 0}, .Passata = passata};
    }

    /// The area and the box of the faces on a layer of the saved plan.
    static QString Copertura(const QString& layer)
    {
        // Reads the file and not the memory, so the plan must have been saved before. The union
        // counts overlapping faces once, and the line printed is area, least x, least y, greatest
        // x, greatest y without trailing zeros: a 36 by 6 strip along the x axis gives "216 0 -3
        // 36 3".
        return EseguiPython(R"(
import sys, ezdxf
from shapely.geometry import Polygon
from shapely.ops import unary_union
faces = ezdxf.readfile(sys.argv[1]).modelspace().query(f'3DFACE[layer=="{sys.argv[2]}"]')
union = unary_union([Polygon([(f[i].x - 500000, f[i].y - 5000000) for i in range(4)]).buffer(0) for f in faces])
print(*(f'{round(v, 3):g}' for v in (union.area, *union.bounds))))",
                            {Database.NomeDisegnoCorrente, layer});
    }
};

TEST_F(Planimetria, TwoSurveysShareOneNameAndStackTheirHeights)
{
    {
        // The inner block ends the life of the open table before AggiungiPunti writes to the same
        // file. The field must exist first, since the first point stores a height for survey 2.
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        Esigi(AggiungiCampoQuota(punti, "PROVA"));
    }
    // The first point has heights 5 and 6 for the two surveys; the second has none in either and
    // must leave no name, height or point behind.
    AggiungiPunti({{.Nome = "1", .Descrizione = "pozzo", .Posizione = {10, 20, 5}, .AltreQuote = {{2, 6}}},
                   {.Nome = "2", .Posizione = {30, 0, QuotaMancante}}});
    Imposta(SezioneTestiPlanimetria, {{"0-SpostEst", "1"}});
    DisegnaPuntiPlanimetria({.CampiQuota = {"QUOTA1", "QUOTA2"}, .Scala = 2000});

    EXPECT_THAT(TestiSu("DESCR"), ElementsAre("pozzo"));
    EXPECT_THAT(TestiSu("ELEV"), ElementsAre("5.0000", "6.0000"));
    ASSERT_THAT(TestiSu("NAMES"), ElementsAre("1"));
    // The shift of 1 set above counts as 1 x 2000 / 1000 = 2 at this scale, so the name of the
    // point at east 10 stands at 12.
    EXPECT_EQ(Su("NAMES")[0].P1, (Punto3D{12, 20, 0}));
    EXPECT_EQ(Su("NAMES")[0].RaggioAltezza, 3.6);
    // The second survey's height is written 4 north of the point, clear of the first one's text,
    // while the point itself is drawn once for each survey at its own height, hence Z 6 for the
    // second.
    EXPECT_EQ(Su("ELEV")[1].P1, (Punto3D{10, 24, 0}));
    EXPECT_EQ(Su("POINTS").at(1).P1.Z, 6);
}

TEST_F(Planimetria, PlacesCompactTextsAndPlantingPointsSideBySide)
{
    AggiungiPunti({{.Nome = "1", .Descrizione = "pole", .Posizione = {10, 20, 5}, .Gruppo = GruppoPunto::SestoManuale},
                   {.Nome = "2", .Descrizione = "TREE", .Posizione = {30, 0, QuotaMancante}}});
    Imposta(SezioneTestiPlanimetria, {{"Modo-Testi", "1"}});
    // The top left corner of the points' box, (10, 20), moves to (1000, 500). The second point
    // lies 20 east and 20 south of it and so lands on (1020, 480), which is also the corner
    // returned. With QuotaSconosciuta it is drawn although it has no height, at Z 0 and without a
    // height text.
    EXPECT_EQ(DisegnaPuntiPlanimetria({.CampiQuota = {"QUOTA1"}, .QuotaSconosciuta = true, .Affianca = {{1000, 500}}}),
              (Punto2D{1020, 480}));
    EXPECT_THAT(TestiSu("NAMES"), ElementsAre("1, pole", "2, TREE"));
    EXPECT_EQ(Su("POLES").at(0).P1, (Punto3D{1000, 500, 5}));
    EXPECT_EQ(Su("POINTS").at(0).P1, (Punto3D{1020, 480, 0}));
    EXPECT_EQ(Su("ELEV").size(), 1u);
}

TEST_F(Planimetria, EachLayoutPointTakesTheLayerOfItsOwnDescription)
{
    // Each call moves 3 further east, so no two points share a place. The calls stand in a braced
    // list, which C++ evaluates from left to right.
    double est = 0;
    const auto punto = [&](const char* descrizione, GruppoPunto gruppo = GruppoPunto::SestoAutomatico) {
        return PuntoLavoro{.Descrizione = descrizione, .Posizione = {est += 3, 0, 1}, .Gruppo = gruppo};
    };
    AggiungiPunti({punto("tree"), punto("tree"), punto(" Pole + tree"), punto("tree"), punto("PALO"),
                   punto("tree", GruppoPunto::Rilevato), punto("tree", GruppoPunto::SestoManuale)});
    DisegnaPuntiPlanimetria({.CampiQuota = {"QUOTA1"}});
    // Of the six points with the plain description "tree" or "PALO", the surveyed one goes to
    // POINTS whatever its description says. The three automatic "tree" points and the manual one
    // make the four on TREE, and "PALO" lands on POLES.
    for (const auto& [layer, punti] : {std::pair{"TREE", 4u}, {"POLESTREE", 1u}, {"POLES", 1u}, {"POINTS", 1u}})
        EXPECT_EQ(Su(layer).size(), punti) << layer;
}

/// Every field of every record, and the layers, in order.
QString DescriviDisegno()
{
    // With 17 significant digits two different doubles never print alike, so equal strings mean
    // equal coordinates to the last bit.
    QString testo;
    QDebug flusso(&testo);
    flusso << qSetRealNumberPrecision(17);
    for (const InfoLayer& layer : Database.ListaLayer)
        flusso << layer.Nome << layer.ValoreColore;
    // Goes through the raw records and not whole entities, so continuation records and their order
    // are compared too.
    for (const InfoEntita& r : Database.ListaEntita)
        flusso << "\n"
               << char(r.TipoRecord) << char(r.TipoEntita) << int(r.SottoTipo) << r.Marca << r.StatoLayer
               << r.StatoSelezione << r.IndiceLayer << r.ValoreTipoLinea << r.ValoreColore << r.Opzioni
               << r.IndiceColore << r.Gruppo << r.Operazione << r.Identificativo << r.P1.X << r.P1.Y << r.P1.Z << r.P2.X
               << r.P2.Y << r.P2.Z << r.Angolo1 << r.Angolo2 << r.RaggioAltezza << r.FattoreLarghezza << r.Contenuto
               << r.Etichetta() << r.Richiesta() << r.NomeLayer() << r.Commento() << r.Figli.size();
    // The entity count, the next handle and the last text height are state outside the records; a
    // drawing made in pieces must leave them equal as well, or whatever is drawn next would
    // differ.
    flusso << Database.ContatoreEntita << Database.ProssimoHandle << UltimaAltezzaTesto;
    return testo;
}

TEST_F(Planimetria, ALongPlanMadeInPiecesIsTheOneMadeInOrder)
{
    // Layers first used late and in an odd order, points without a height, texts of both kinds: the pieces of a
    // team must leave the list, its handles and the layers as a making in order does.
    std::vector<PuntoLavoro> punti;
    // Rows of 300 points, 1.5 apart, each row 2 south of the one before; i / 300 is an integer
    // division and gives the row. Point 601 thus stands at 1.5 east and 4 south.
    for (int i = 0; i < 30'000; ++i) {
        PuntoLavoro punto{
            .Nome = QString::number(i + 1) + (i % 7 == 0 ? " " : ""),
            .Posizione = {500000 + i % 300 * 1.5, 5000000 - i / 300 * 2.0, i % 11 == 3 ? QuotaMancante : i * 0.01}};
        if (i > 9000) {
            punto.Gruppo = i % 5 == 0 ? GruppoPunto::SestoManuale : GruppoPunto::SestoAutomatico;
            // The first true branch wins: 21,012 is divisible by both 3 and 4 and gets " Pole +
            // tree". That description first occurs after 21,000 and "POLE" after 17,000, so their
            // layers are first needed far into the list.
            punto.Descrizione = i > 21'000 && i % 3 == 0 ? " Pole + tree"
                                : i % 4 == 0             ? "tree"
                                : i > 17'000             ? "POLE"
                                                         : "";
        }
        // Some points have a height in the second survey only: 91 is a multiple of 13 and leaves 3
        // when divided by 11, so its first height is missing and its second is 1.82.
        if (i % 13 == 0)
            punto.AltreQuote = {{2, i * 0.02}};
        punti.push_back(std::move(punto));
    }
    const TabellePlanimetria tabelle{std::move(punti), {}, {}};
    const OpzioniPuntiPlanimetria opzioni{.CampiQuota = {"QUOTA1", "QUOTA2"}, .QuotaSconosciuta = true};

    // Both ways start from the same state: an emptied database, one line already in the list and a
    // last text height of zero. The suspension lives until the lambda returns, so the description
    // is taken while it still holds.
    const auto disegna = [&](bool sospese) {
        AzzeraDatabase();
        CreaEntitaLinea({}, {0, 0, 0}, {1, 1, 0});
        UltimaAltezzaTesto = 0;
        std::optional<EstensioniSospese> sospensione;
        if (sospese)
            sospensione.emplace();
        const std::optional<Punto2D> angolo = DisegnaPuntiPlanimetria(opzioni, tabelle);
        return std::pair{DescriviDisegno(), angolo};
    };
    for (const bool compatti : {false, true}) {
        Imposta(SezioneTestiPlanimetria, {{"Modo-Testi", compatti ? "1" : "0"}});
        const auto inOrdine = disegna(false);
        const auto aPezzi = disegna(true);
        ASSERT_GT(Database.ListaEntita.Conta(), 60'000);
        EXPECT_EQ(aPezzi.second, inOrdine.second);
        EXPECT_TRUE(aPezzi.first == inOrdine.first) << compatti; // too long to print
    }
}

TEST_F(Planimetria, ARefusalLeavesTheUsersDrawing)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {10, 20, 5}}});
    // The line is the only entity and stands for the user's work; the flag and
    // RicordaModificheUtente make the plan ask before replacing it. Annulla there, and No at the
    // question that the second half provokes, must leave the count at 1 and the flag set.
    CreaEntitaLinea({}, {0, 0, 0}, {1, 1, 0});
    Database.DisegnoModificato = true;
    RicordaModificheUtente();
    utente.Risposte = {Risposta::Annulla};
    EXPECT_EQ(DisegnaPlanimetriaDopoComando(), EsitoPlanimetria::Fermata);

    Imposta("DISEGNAPLANIMETRIA", {{"DisPuntiQuotaZero", "1"}});
    utente.Risposte = {Risposta::No};
    EXPECT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Fermata);
    EXPECT_EQ(Database.ContatoreEntita, 1);
    EXPECT_TRUE(Database.DisegnoModificato);
}

TEST_F(Planimetria, WhatTheJobStoresAsksOnClosingButNotBeforeANewPlan)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {10, 20, 5}}});
    ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    EXPECT_FALSE(DisegnoDaSalvare());

    // A pivot's circle, as its command draws it: the file lacks it, and the plan draws it again without a question.
    CreaEntitaLinea(AttributiPlanimetria("PIVOT", 0), {0, 0, 0}, {1, 1, 0});
    // Two notions of change are kept apart: generated entities make the drawing differ from its
    // file, which is enough to ask on closing, but DisegnoModificato stays false as nothing of the
    // user's was touched.
    EXPECT_TRUE(DisegnoDaSalvare());
    EXPECT_FALSE(Database.DisegnoModificato);
    ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    EXPECT_FALSE(DisegnoDaSalvare());

    // Taking generated entities away leaves the file with what the screen no longer shows.
    EliminaEntitaMarcate(MarcaPlanimetria);
    EXPECT_TRUE(Database.DiversoDalFile);

    // With a line of the user's the plan asks, and Annulla keeps the drawing changed in both ways.
    CreaEntitaLinea({}, {0, 0, 0}, {1, 1, 0});
    utente.Risposte = {Risposta::Annulla};
    EXPECT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Fermata);
    EXPECT_TRUE(Database.DisegnoModificato);
    EXPECT_TRUE(Database.DiversoDalFile);
}

TEST_F(Planimetria, ATableCutShortLeavesTheDrawingAndThePlanSavedLast)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {10, 20, 5}}, {.Nome = "2", .Posizione = {30, 20, 5}}});
    ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    const QString piano = Database.NomeDisegnoCorrente;
    const QByteArray salvato = *LeggiFile(piano);
    const int entita = Database.ContatoreEntita;

    // Each pass damages one table and restores it at the end, so only one is short at a time. Two
    // segments are added first so that the outline table has records to lose when its last 40
    // bytes are cut.
    for (const FileDi tabella : {FileDi::Contorni, FileDi::Punti}) {
        Esigi(ContorniDelLavoro().Aggiungi(std::vector<SegmentoLavoro>(2)));
        const QString file = FileLavoro(tabella);
        const QByteArray intera = *LeggiFile(file);
        Esigi(ScriviFile(file, intera.left(intera.size() - 40)));
        // Forgets the windows of the pass before, so the message looked for below must come from
        // this table.
        utente.Finestre.clear();
        EXPECT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Fermata);
        EXPECT_EQ(*LeggiFile(piano), salvato);
        EXPECT_EQ(Database.ContatoreEntita, entita);
        EXPECT_TRUE(utente.Finestre.join(u' ').contains("incompleto")) << utente.Finestre.join(u' ').toStdString();
        Esigi(ScriviFile(file, intera));
    }
}

TEST_F(Planimetria, SwathsStayWithinTheirPassAndBalesLieOnTheirWarning)
{
    DisegnaGuida("Mod1", {Traccia("p1", 0, 0), Traccia("P1", 18, 0), Traccia("p1", 18, 0), Traccia("p1", 36, 0),
                          Traccia("P2", 36, 50), Traccia("P3", 36, 12), Traccia("P3", 0, 12), Traccia("POLI0", 0, 30),
                          Traccia("POLI0", 9, 30), Traccia("POLI1", 9, 40), Traccia("", 10, 70, "ROTOPRESSA_WARN"),
                          Traccia("", 20, 70, "ROTOPRESSA_WARN")});
    // Names that differ in case form one pass, and the repeated point at 18 adds no face: two
    // faces of 18 by 6 give 216. The box ends at north 3, so nothing joins the end of this pass to
    // P2.
    EXPECT_EQ(Copertura("p1"), "216 0 -3 36 3");
    // Each warning becomes a square of side 4 centred on its point: 2 x 16 = 32, from 10 - 2 to 20
    // + 2 eastwards.
    EXPECT_EQ(Copertura("BALLE"), "32 8 68 22 72");
    // Two faces of p1, one of P3, one of POLI0 and two bales. P2 and POLI1 have a single point
    // each and draw nothing.
    EXPECT_EQ(Database.ContatoreEntita, 2 + 1 + 1 + 2);
    EXPECT_EQ(Su("P3").at(0).ColoreRiempimento(), ColoreLavoroPredefinito);
}

TEST_F(Planimetria, TheBoundaryRunClosesBeforeThePasses)
{
    DisegnaGuida("Mod0", {Traccia("CONTORNO", 0, 0), Traccia("CONTORNO", 40, 0), Traccia("CONTORNO", 40, 40),
                          Traccia("CONTORNO", 0, 40), Traccia("PASSATA1", 5, 5), Traccia("PASSATA1", 35, 5)});
    // Four points give four sides, the last one closing the ring from (0, 40) to (0, 0), and eight
    // further faces at the corners, two for each.
    EXPECT_EQ(Su("OUTLINE").size(), 4u + 8);
    // Four strips of 40 by 2 make 320; they overlap by 1 at each inner corner, leaving 316, and a
    // triangle of 0.5 fills each outer corner, which gives 318.
    EXPECT_EQ(Copertura("OUTLINE"), "318 -1 -1 41 41");
    EXPECT_EQ(Su("PASSATA1").at(0).ColoreRiempimento(), VariaColore(ColoreLavoroPredefinito));
}

TEST_F(Planimetria, TheSheetGoesRoundAndBeneathTheDrawing)
{
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) {
        scheda.Perimetro = "300.2";
        scheda.Azienda = "ROSSI";
    }));
    CreaEntitaLinea({}, {1020, 5020, 0}, {1380, 5170, 0});
    Imposta(SezioneFoglio,
            {{"Squad", "1"}, {"EstPar", "100"}, {"HTxPar", "2"}, {"CrocePar", "100"}, {"LineaPar", "200"}});
    DisegnaSquadraturaFoglio(ModoFoglio::Planimetria, 2000, {{1020, 5020}, {1380, 5170}});

    // Labels stand at multiples of 100 and run downwards, north before east. 5200 gets none: it
    // lies above the frame, whose top is 5170 + 3.6 + 25 = 5198.6.
    EXPECT_THAT(TestiSu("GRID_OUT"), ElementsAre("N=5100", "N=5000", "E=1400", "E=1300", "E=1200", "E=1100", "E=1000"));
    EXPECT_EQ(Su("GRID_OUT").back().P1, (Punto3D{994, 4992, 0}));
    // The perimeter is shown as a whole number and the capitals of the farm name are toned down;
    // other technical data may stand on the layer too.
    EXPECT_THAT(TestiSu("TECH_DATA"), testing::IsSupersetOf({"Perimetro: 300 m", "Azienda: Rossi"}));
    EXPECT_EQ(Su("BORDER").at(3).P1, (Punto3D{995, 4995 - 36, 0}));
    EXPECT_DOUBLE_EQ(Su("BORDER").at(3).P2.Y, 5170 + 3.6 + 25);
    EXPECT_EQ(Su("GRID_CROSS").size(), 5u * (2 * 2 + 1));
    EXPECT_EQ(Su("GRID_LINE").size(), 3u + 1);
    // The line was made before the sheet, yet it must end the list: the sheet's entities are put
    // in front of it and so are drawn beneath.
    EXPECT_EQ(Database.ListaEntita.Ultimo().Marca, ' ');
}

TEST_F(Planimetria, ASheetHasTheTotalsOfAGuidanceJobOnlyAndNoneOfAJobThatCannotBeOpened)
{
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.Perimetro = "300"; }));
    Imposta(SezioneTestiPlanimetria, {{"3-Abilita", "0"}});
    const Rettangolo estensioni{{0, 0}, {100, 100}};
    // The stored perimeter stays off the sheet until the import type is one of guidance; the same
    // call with "PTA" below shows it.
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, 2000, estensioni);
    EXPECT_THAT(TestiSu("TECH_DATA"), testing::Not(testing::Contains("Perimetro: 300 m")));

    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.TipoImport = "PTA"; }));
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, 2000, estensioni);
    EXPECT_THAT(TestiSu("TECH_DATA"), testing::Contains("Perimetro: 300 m"));

    const int prima = Database.ContatoreEntita;
    ASSERT_TRUE(EliminaFile(FileLavoro(FileDi::Punti)));
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, 2000, estensioni);
    // Without its points table the job cannot be opened, so the count must not move. The list of
    // windows holds this one warning only, which also shows that the two sheets before opened
    // none.
    EXPECT_EQ(Database.ContatoreEntita, prima);
    EXPECT_THAT(utente.Finestre, ElementsAre("Attenzione: impossibile aprire il lavoro PROVA"));
}

TEST_F(Planimetria, TheGridHasAutomaticLabelsNoneOrTooFineAStep)
{
    const Rettangolo estensioni{{90, 90}, {110, 110}};
    // A step of 0.001 across a box 20 wide would mean some 20,000 crosses along each side and 400
    // million in all; the expected result is none.
    Imposta(SezioneFoglio, {{"EstPar", "100"}, {"HTxPar", "0"}, {"CrocePar", "0.001"}});
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, 2000, estensioni);
    EXPECT_EQ(Su("GRID_OUT").size(), 4u);
    EXPECT_EQ(Su("GRID_CROSS").size(), 0u);

    // Only the text height changes; the steps written above still hold. With -1 the height comes
    // out as 3.6, the same as that of the point names at scale 2000.
    Imposta(SezioneFoglio, {{"HTxPar", "-1"}});
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, 2000, estensioni);
    EXPECT_EQ(Su("GRID_OUT").at(2).RaggioAltezza, 3.6);
}

} // namespace
} // namespace korvine
