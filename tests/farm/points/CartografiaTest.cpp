/*
 * Checks the colours of prescription zones and the two sheets drawn from a job: one with a cell
 * for each survey side by side, one with everything overlaid. The fixture stores a small job with
 * three surveys; the tests change its tables, draw a sheet and read the entities from the global
 * Database or from the saved file opened again. The prescription map is a global list that
 * outlives a test, so the tests that fill it empty it at the end.
 */
#include "farm/points/Cartografia.h"

#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/entities/Generi.h"
#include "farm/fieldlayout/pivot/Pivot.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/File.h"
#include "platform/Tabella.h"
#include "support/ProvaLavoro.h"

#include <set>

namespace korvine {
namespace {

TEST(ColoreIntermedio, BlendsEachChannelAndRoundsHalvesToEven)
{
    constexpr Colore Giallo = 0x00FFFF, Ciano = 0xFFFF00;
    // Colours hold blue in the high byte and red in the low one. Value 4 lies 3/11 of the way, so
    // blue rises by 69.5 to 70 (0x46) and red falls by as much to 185 (0xB9). At 6.5 the change of
    // 127.5 rounds to 128, which gives blue 0x80 but red 255 - 128 = 0x7F. Values outside 1 to 12
    // take the nearer end colour.
    for (const auto& [valore, atteso] : std::vector<std::pair<double, Colore>>{
             {0, Giallo}, {1, Giallo}, {4, 0x46FFB9}, {6.5, 0x80FF7F}, {12, Ciano}, {20, Ciano}})
        EXPECT_EQ(ColoreIntermedio(1, 12, Giallo, Ciano, valore), atteso) << valore;
}

TEST(ColorePoligono, ReadsOnlyTheValueOfItsAttribute)
{
    const auto colore = [](const char* descrizione) { return ColorePoligono({.Descrizione = descrizione}); };
    // DN decides wherever it stands among the attributes; neither ID nor the name is blended in.
    EXPECT_EQ(colore("  ID=1  DN=3  NOME=nord"), ColoreIntermedio(1, 12, 0x00FFFF, 0xFFFF00, 3));
    EXPECT_EQ(colore("  rate=100  ID=4"), 0x00FFFF);
    EXPECT_EQ(colore("  rate=250"), 0x0000FF);
    EXPECT_EQ(colore("  rate=50"), 0xFF0000);
    // A rate of its own is blended between the two it lies between; one in upper case is no rate.
    constexpr Colore Blu = 0xFF0000, Giallo = 0x00FFFF, Rosso = 0x0000FF;
    EXPECT_EQ(colore("  rate=75"), ColoreIntermedio(50, 100, Blu, Giallo, 75));
    EXPECT_EQ(colore("  rate=175"), ColoreIntermedio(100, 250, Giallo, Rosso, 175));
    // Below 50 and beyond 250 each rate keeps a colour of its own too, none of them that of 50 or 250.
    std::set<Colore> colori;
    for (const char* dose : {"  rate=0", "  rate=7.5", "  rate=20", "  rate=49", "  rate=50", "  rate=75", "  rate=80",
                             "  rate=250", "  rate=251", "  rate=300", "  rate=400", "  rate=1000", "  rate=5000"})
        EXPECT_TRUE(colori.insert(*colore(dose)).second) << dose;
    EXPECT_EQ(colore("  rate=0"), 0xFFFFFF);
    EXPECT_EQ(colore("  RATE=100"), 0x00FF00);
    // An empty DN gives no colour and does not fall back on ID, while one that is not a number is
    // an error.
    EXPECT_EQ(colore("  DN=  ID=2"), std::nullopt);
    EXPECT_THROW(colore("  DN=molto"), Errore);
}

class Tavola : public ProvaLavoro {
protected:
    /// Three surveys: two with a triangle, the third with neither triangles nor a point of known height.
    Tavola()
    {
        // The two added fields make three surveys with the one the job has. The table is closed
        // before the points are appended to the same file.
        Tabella punti;
        Esigi(punti.Apri(FileLavoro(FileDi::Punti)));
        for (int i = 0; i < 2; ++i)
            Esigi(AggiungiCampoQuota(punti, Lavoro.LavoroCorrente));
        punti.Chiudi();
        // Heights are given for surveys 1 and 2 only. The triangles below have legs of 30 and 20,
        // so the cells differ in width and a mix-up of the two shows in the positions.
        AggiungiPunti({{.Nome = "1", .Posizione = {500000, 5000000, 1}, .AltreQuote = {{2, 5}}},
                       {.Nome = "2", .Posizione = {500030, 5000020, 1}, .AltreQuote = {{2, 5}}}});
        const auto triangolo = [](const char* campo, double lato) {
            return TriangoloLavoro{
                {{{"1", {500000, 5000000, 1}}, {"2", {500000 + lato, 5000000, 1}}, {"3", {500000, 5000000 + lato, 1}}}},
                campo};
        };
        Esigi(TriangoliDelLavoro().Aggiungi(std::vector{triangolo("QUOTA1", 30), triangolo("QUOTA2", 20)}));
    }

    /// The insertion points of the titles.
    static std::vector<Punto2D> Titoli()
    {
        // Only head records of texts count, so a title that fills several records gives one point.
        std::vector<Punto2D> titoli;
        for (const InfoEntita& record : Database.ListaEntita)
            if (record.Testa() && record.TipoEntita == Genere::Testo && record.NomeLayer().isEmpty() &&
                Database.ListaLayer[record.IndiceLayer].Nome == "TITLES")
                titoli.push_back(record.P1.XY());
        return titoli;
    }
};

TEST_F(Tavola, CellsFillRowsAndASurveyWithoutDataKeepsItsPlace)
{
    ASSERT_TRUE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .CellePerRiga = 2}));
    // The second cell starts 12 right of the first one's triangle; the third row starts 12 below the lowest, which
    // lies 30 below the top of the row.
    EXPECT_EQ(Titoli(), (std::vector<Punto2D>{{12, 2}, {12 + 30 + 12, 2}, {12, -30 - 12 + 2}}));
    EXPECT_EQ(Database.NomeDisegnoCorrente.section('/', -1), "TAV_AFF_PROVA.dxf");
}

TEST_F(Tavola, TheTitleShowsADamagedSurfaceAsTheArchiveHoldsItNeverNan)
{
    const ParametriTavola parametri{.AreaPiana = true, .AreaMq = true, .AreaHa = true};
    // A number is shown as square metres and, divided by 10,000, as hectares. Text that is no
    // number is repeated unchanged before either unit.
    for (const auto& [superficie, atteso] : std::vector<std::pair<const char*, const char*>>{
             {"25000", "Area: 25000.000 mq - Area: 2.500 ha"}, {"12,5 ha", "Area: 12,5 ha mq - Area: 12,5 ha ha"}}) {
        Esigi(ModificaSchedaLavoro(Lavoro.LavoroCorrente,
                                   [&](SchedaLavoro& scheda) { scheda.SuperficiePiana = superficie; }));
        const QString titolo = TitoloCella(parametri);
        EXPECT_TRUE(titolo.endsWith(atteso)) << titolo.toStdString();
        EXPECT_FALSE(titolo.contains("nan", Qt::CaseInsensitive)) << titolo.toStdString();
    }
}

TEST_F(Tavola, EveryOutlineLiesInTheCellOfItsTitle)
{
    const VerticeLavoro a{"1", {500000, 5000000}}, b{"4", {500030, 5000000}}, c{"2", {500030, 5000020}};
    Esigi(ContorniDelLavoro().Aggiungi(std::vector<SegmentoLavoro>{{a, b}, {b, c}, {c, a}}));
    for (const int perRiga : {1, 2}) {
        SCOPED_TRACE(perRiga);
        ASSERT_TRUE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .CellePerRiga = perRiga}));
        const std::vector<Punto2D> titoli = Titoli();
        std::vector<Rettangolo> contorni;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (Database.ListaLayer[entita->IndiceLayer].Nome == "OUTLINE")
                contorni.push_back(EstensioneEntita(entita).Pianta);
        // The third survey has no point of known height, and so no outline.
        ASSERT_EQ(titoli.size(), 3u);
        ASSERT_EQ(contorni.size(), 2u);
        for (std::size_t i = 0; i < contorni.size(); ++i) {
            // An outline starts at the left edge of its cell, exactly where the title does, and
            // lies below it.
            EXPECT_EQ(contorni[i].Min.X, titoli[i].X);
            EXPECT_LT(contorni[i].Max.Y, titoli[i].Y);
            // With one cell to a row the outline must end above the next title. With two, the next
            // title can stand on the same row, so the bound is loosened by 100.
            EXPECT_GT(contorni[i].Min.Y, titoli[i + 1].Y - (perRiga == 1 ? 0 : 100));
        }
        // The sheet has coordinates near the origin; an outline or title left in field coordinates
        // would be millions away.
        EXPECT_GT(titoli.back().Y, -100);
    }
}

TEST_F(Tavola, ACellIsPlacedByAllThatItDrawsWhenItsSurveyCoversPartOfTheField)
{
    // The outline runs round the whole field; the second survey has its points and its triangle in the east only.
    Esigi(PuntiDelLavoro().Riscrivi(std::vector<PuntoLavoro>{
        {.Nome = "1", .Posizione = {500000, 5000000, 1}, .AltreQuote = {{2, QuotaMancante}}},
        {.Nome = "2", .Posizione = {500030, 5000020, 1}, .AltreQuote = {{2, QuotaMancante}}},
        {.Nome = "3", .Posizione = {500020, 5000005, QuotaMancante}, .AltreQuote = {{2, 5}}},
        {.Nome = "4", .Posizione = {500030, 5000012, QuotaMancante}, .AltreQuote = {{2, 5}}}}));
    const auto vertice = [](const char* nome, double x, double y) { return VerticeLavoro{nome, {x, y, 1}}; };
    Esigi(TriangoliDelLavoro().Riscrivi(std::vector<TriangoloLavoro>{
        {{{vertice("1", 500000, 5000000), vertice("5", 500030, 5000000), vertice("2", 500030, 5000020)}}, "QUOTA1"},
        {{{vertice("3", 500020, 5000005), vertice("6", 500030, 5000005), vertice("4", 500020, 5000012)}}, "QUOTA2"}}));
    const VerticeLavoro a{"1", {500000, 5000000}}, b{"5", {500030, 5000000}}, c{"2", {500030, 5000020}};
    Esigi(ContorniDelLavoro().Aggiungi(std::vector<SegmentoLavoro>{{a, b}, {b, c}, {c, a}}));

    ASSERT_TRUE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .CellePerRiga = 3, .Punti = true}));
    // What each cell drew: the survey's entities between its title and the one before.
    const QStringList disegnati{"TRIANGLES", "OUTLINE", "POINTS", "NAMES", "ELEV", "DESCR"};
    // A cell draws its title last, so a title closes the current box and opens the next one. The
    // list therefore ends with one box more than there are titles, and the box of the third survey
    // stays empty.
    std::vector<Rettangolo> celle(1);
    std::vector<double> titoli;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        const QString& layer = Database.ListaLayer[entita->IndiceLayer].Nome;
        if (layer == "TITLES") {
            titoli.push_back(entita->P1.Y);
            celle.emplace_back();
        } else if (disegnati.contains(layer)) {
            celle.back().Includi(EstensioneEntita(entita).Pianta);
        }
    }
    ASSERT_EQ(titoli.size(), 3u);
    ASSERT_FALSE(celle[0].Vuoto());
    ASSERT_FALSE(celle[1].Vuoto());
    EXPECT_NEAR(celle[0].Min.X, 12, 1e-9);
    // The gap is measured from all that the first cell drew, its point names included, and not
    // from its triangle.
    EXPECT_NEAR(celle[1].Min.X, celle[0].Max.X + 12, 1e-9) << "right of the first cell, outline and all";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(celle[i].Max.Y, 0, 1e-9) << "under the row's titles";
        EXPECT_LT(celle[i].Max.Y, titoli[i]);
    }
}

TEST_F(Tavola, TheSheetDrawsThePointsOrTheOutlineAsAsked)
{
    // A third corner makes the outline below a closed ring whose ends are all stored points.
    AggiungiPunti({{.Nome = "3", .Posizione = {500030, 5000000, 1}, .AltreQuote = {{2, 5}}}});
    const auto segmento = [](const char* a, Punto2D da, const char* b, Punto2D fino) {
        return SegmentoLavoro{{a, ConQuota(da, 1)}, {b, ConQuota(fino, 1)}};
    };
    Esigi(ContorniDelLavoro().Aggiungi(std::vector{segmento("1", {500000, 5000000}, "3", {500030, 5000000}),
                                                   segmento("3", {500030, 5000000}, "2", {500030, 5000020}),
                                                   segmento("2", {500030, 5000020}, "1", {500000, 5000000})}));
    const auto sulLayer = [](const char* nome) {
        // Counts records and not entities, so a polyline gives its head and each of its vertices.
        std::vector<Punto2D> punti;
        for (const InfoEntita& record : Database.ListaEntita)
            if (Database.ListaLayer[record.IndiceLayer].Nome == nome)
                punti.push_back(record.P1.XY());
        return punti;
    };

    ASSERT_TRUE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .CellePerRiga = 2}));
    EXPECT_TRUE(sulLayer("POINTS").empty());
    // The ring has three corners and repeats the first: with the head that is 5 records, for the
    // two surveys that have data.
    EXPECT_EQ(sulLayer("OUTLINE").size(), 2 * 5) << "a head and the closed ring for each survey";

    // The points of each survey are moved with its outline, so that the top left corner of all that the cell draws,
    // the names above the highest points too, is the cell's; the second cell starts right of the names of the first
    // one's points.
    ASSERT_TRUE(
        DisegnaTavolaAffiancata({.DistanzaRighe = 12, .CellePerRiga = 2, .Punti = true, .PolilineaContorni = false}));
    EXPECT_TRUE(sulLayer("OUTLINE").empty());
    const std::vector<Punto2D> punti = sulLayer("POINTS");
    ASSERT_EQ(punti.size(), 2 * 3);
    const double nomi = 2.6; // from a point to the top of its name
    // The highest point lies 20 above the first one, and its name reaches 2.6 higher. With the top
    // of the cell at 0 the first point thus falls on -22.6 and the highest on -2.6.
    EXPECT_LT(CalcolaDistanza(punti[0], {12, -20 - nomi}), 1e-6);
    EXPECT_LT(CalcolaDistanza(punti[1], {12 + 30, -nomi}), 1e-6);
    EXPECT_FALSE(sulLayer("NAMES").empty());
    const double secondaCella = Titoli().at(1).X;
    // 54 would be the start without texts; the names right of the eastern points push the second
    // cell further.
    EXPECT_GT(secondaCella, 12 + 30 + 12);
    EXPECT_LT(CalcolaDistanza(punti[3], {secondaCella, -20 - nomi}), 1e-6);
}

TEST_F(Tavola, ATableCutShortLeavesTheDrawingAndTheSheetSavedLast)
{
    // Gives the outline table records to lose when it is cut; points and triangles come from the
    // fixture.
    Esigi(ContorniDelLavoro().Aggiungi(std::vector<SegmentoLavoro>(2)));
    ASSERT_TRUE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .Punti = true}));
    const QString tavola = Database.NomeDisegnoCorrente;
    const QByteArray salvata = *LeggiFile(tavola);
    const int entita = Database.ContatoreEntita;

    // Each table is cut by 40 bytes in turn and restored afterwards. The sheet must be refused
    // before anything is drawn or saved, with a single window, so the saved bytes and the entity
    // count stay as they were.
    for (const FileDi tabella : {FileDi::Punti, FileDi::Contorni, FileDi::Triangoli}) {
        SCOPED_TRACE(int(tabella));
        const QString file = FileLavoro(tabella);
        const QByteArray intera = *LeggiFile(file);
        Esigi(ScriviFile(file, intera.left(intera.size() - 40)));
        utente.Finestre.clear();
        EXPECT_FALSE(DisegnaTavolaAffiancata({.DistanzaRighe = 12, .Punti = true}));
        EXPECT_EQ(*LeggiFile(tavola), salvata);
        EXPECT_EQ(Database.ContatoreEntita, entita);
        EXPECT_EQ(utente.Finestre.size(), 1);
        EXPECT_TRUE(utente.Finestre.join(u' ').contains("incompleto")) << utente.Finestre.join(u' ').toStdString();
        Esigi(ScriviFile(file, intera));
    }
}

TEST_F(Tavola, CancelAtTheSaveQuestionDrawsNothing)
{
    Database.DisegnoModificato = true;
    // One answer for each sheet: both ask about the changed drawing before they begin.
    utente.Risposte = {Risposta::Annulla, Risposta::Annulla};
    EXPECT_FALSE(DisegnaTavolaAffiancata({}));
    EXPECT_FALSE(DisegnaTavolaSovrapposta({}));
    EXPECT_TRUE(Database.ListaEntita.Vuoto());
}

TEST_F(Tavola, TheOverlaidSheetFillsThePivots)
{
    // The circle must come after its filled area in the list, or the fill would cover it, its line
    // and its text.
    Esigi(ScriviPivot({{.Nome = "1", .Centro = {500050, 5000050, 0}, .Raggio = 40}}));
    ASSERT_TRUE(DisegnaTavolaSovrapposta({}));
    std::vector<Genere> generi;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (Database.ListaLayer[entita->IndiceLayer].Nome == "PIVOT")
            generi.push_back(entita->TipoEntita);
    // The areas go beneath all else.
    EXPECT_EQ(generi, (std::vector{Genere::Area, Genere::Cerchio, Genere::Linea, Genere::Testo}));
}

TEST_F(Tavola, AZoneWithAHoleIsAnAreaWithAnIslandThatOpensAgain)
{
    const auto anello = [](Punto2D angolo, double lato) {
        CPolig quadro;
        for (const Punto2D vertice : {Punto2D{0, 0}, Punto2D{0, lato}, Punto2D{lato, lato}, Punto2D{lato, 0}})
            quadro.AggiungiVertice(ConQuota(angolo + vertice, 0));
        return quadro;
    };
    CPolig zona = anello({500000, 5000000}, 100);
    // The description carries the value that colours the zone, in the same form as the attributes
    // tested above.
    zona.Descrizione = "  DN=3";
    zona.Isole.push_back(anello({500030, 5000020}, 20));
    ListaPoligoniPrescrizione = {zona};
    ASSERT_TRUE(DisegnaTavolaSovrapposta({}));
    const QString salvato = Database.NomeDisegnoCorrente;
    // Empties the database so that what is counted below can only have come from the file.
    CreaDatabaseDisegno();
    ASSERT_TRUE(LeggiDXF(salvato));
    std::vector<int> isole;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Area) {
            isole.push_back(0);
            // An island counts only if it is a child of the area and is followed by its four
            // vertices. The expected list thus means one area with one complete hole.
            for (const Entita isola : EntitaDi(entita->Figli))
                isole.back() += isola->TipoEntita == Genere::Isola && isola.Seguito().size() == 4;
        }
    EXPECT_EQ(isole, std::vector{1});
    ListaPoligoniPrescrizione.clear();
}

TEST_F(Tavola, AnotherJobsMapIsDrawnOnlyWhenTheUserSaysSoAndItsRatesAreNamed)
{
    CPolig zona;
    for (const Punto2D vertice : {Punto2D{0, 0}, Punto2D{0, 50}, Punto2D{50, 50}, Punto2D{50, 0}})
        zona.AggiungiVertice(ConQuota(Punto2D{500000, 5000000} + vertice, 0));
    // 75 is none of the rates with a fixed colour, so the sheet has to name it in a message.
    zona.Descrizione = "  rate=75";
    ListaPoligoniPrescrizione = {zona};
    const auto aree = [] {
        int aree = 0;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            aree += entita->TipoEntita == Genere::Area;
        return aree;
    };
    // The job's own map asks nothing.
    LavoroMappaPrescrizione = LavoroDellaMappa{Lavoro.LavoroCorrente, Programma.CartellaLavori};
    ASSERT_TRUE(DisegnaTavolaSovrapposta({.Colori = true}));
    EXPECT_EQ(aree(), 1);
    EXPECT_TRUE(utente.Finestre.isEmpty()) << utente.Finestre.join('\n').toStdString();
    EXPECT_THAT(utente.Righe.join('\n').toStdString(), testing::HasSubstr("Dosi diverse da 50, 100 e 250: 75"));
    // Another job's, or one of the same name in another jobs folder, asks.
    for (const LavoroDellaMappa& altro : {LavoroDellaMappa{"VIGNA_CILE", Programma.CartellaLavori},
                                          LavoroDellaMappa{Lavoro.LavoroCorrente, Programma.CartellaLavori + "altri/"}})
        for (const Risposta risposta : {Risposta::No, Risposta::Si}) {
            LavoroMappaPrescrizione = altro;
            utente.Finestre.clear();
            utente.Risposte = {risposta};
            ASSERT_TRUE(DisegnaTavolaSovrapposta({.Colori = true}));
            ASSERT_EQ(utente.Finestre.size(), 1);
            EXPECT_THAT(utente.Finestre[0].toStdString(), testing::HasSubstr("è del lavoro"));
            EXPECT_THAT(utente.Finestre[0].toStdString(), testing::HasSubstr(altro.Lavoro.toStdString()));
            EXPECT_EQ(aree(), risposta == Risposta::Si ? 1 : 0);
        }
    EXPECT_THAT(utente.Righe.join('\n').toStdString(),
                testing::HasSubstr("Tavola di PROVA con la mappa di prescrizione del lavoro VIGNA_CILE"));
    ListaPoligoniPrescrizione.clear();
    LavoroMappaPrescrizione.reset();
}

TEST_F(Tavola, APrescriptionMapAtTheEdgeOfADrawingIsSavedAndOpensAgain)
{
    // Two squares reaching the largest coordinate that a drawing file holds, and one beyond it.
    TGeoShapeList lista;
    lista.DataFields.AddField("DN", TipoCampoGeo::Reale);
    // The first two squares touch the limit of 1e60, one to the west and one to the north, and the
    // third exceeds it. A double of this size cannot resolve 20, so these squares have no width in
    // that direction and must still be saved.
    for (const Punto2D angolo : {Punto2D{-1e60, 5000000}, Punto2D{500000, 1e60 - 20}, Punto2D{500000, 2e60}}) {
        TGeoShapePointArray anello;
        // A ring in a shape repeats its first vertex at the end, unlike the zones built by hand
        // above.
        for (const Punto2D vertice : {Punto2D{0, 0}, Punto2D{0, 20}, Punto2D{20, 20}, Punto2D{20, 0}, Punto2D{0, 0}})
            anello.AddPoint(angolo + vertice);
        TGeoShapeObject forma(TipoShape::Poligono);
        forma.AddPart(anello);
        lista.DataFields.SetText(lista.AddShape(forma), "DN", "3");
    }
    const QString shp = Programma.CartellaTmp + "mappa.shp";
    TGeoFileIO scrittura{.ShapeList = &lista, .ExportFileName = shp, .ConfirmReplace = false};
    // The map goes through a shape file and back, so the coordinates reach the sheet as an
    // imported map would bring them. Both calls return 0 on success.
    ASSERT_EQ(scrittura.Export(), 0);
    TGeoShapeList letta;
    TGeoFileIO lettura{.ShapeList = &letta, .ImportFileName = shp};
    ASSERT_EQ(lettura.Import(), 0);
    ListaPoligoniPrescrizione = EstraiPoligoni(letta, {}).Poligoni;
    ASSERT_TRUE(DisegnaTavolaSovrapposta({}));
    const QString salvato = Database.NomeDisegnoCorrente;
    CreaDatabaseDisegno();
    EXPECT_TRUE(LeggiDXF(salvato));
    int aree = 0;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        aree += entita->TipoEntita == Genere::Area;
    // The square beyond the limit is left out and the other two are kept, in a file that opens
    // again.
    EXPECT_EQ(aree, 2);
    ListaPoligoniPrescrizione.clear();
}

} // namespace
} // namespace korvine
