/*
 * Tests how shapefiles are read, judged, turned into polygons, stored in a job and written back,
 * with real files as input. Python libraries and GDAL tools act as the outside judge: pyshp writes
 * most sets, while shapely, pyproj, dbfread and GDAL give the figures or texts to match. Data
 * mostly runs from a set named m in a scratch folder, through TGeoFileIO into a TGeoShapeList,
 * then through EstraiPoligoni into named polygons, which the import commands save as points and
 * sides. Damaged sets are made by patching bytes at fixed offsets of a good file, so those offsets
 * depend on the exact shapes and fields written. Tests of the import and export commands queue the
 * user's answers and values before the call, and the queues must match the order of the questions.
 */
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/prescription/ComandiShape.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/shape/FilePrj.h"
#include "farm/prescription/shape/GeoDbf.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "support/Operatore.h"
#include "support/ProvaLavoro.h"

#include <QtEndian>

namespace korvine {
namespace {

using testing::ElementsAre;

// Shared ground of the file tests: a scratch folder and a simulated user from the base fixture, a
// shape list, and the reader and writer bound to it. Tests name their set m, so a second Scrivi in
// the same test replaces the first one.
class Shape : public ProvaLavoro {
protected:
    /// Runs `corpo` on a pyshp writer `w`; `quadro` makes a clockwise square.
    QString Scrivi(const QString& corpo, const QString& tipo = "POLYGON")
    {
        // The body is pasted as plain Python between the opening and the closing of the writer, so
        // it must start at column zero and may hold several lines. The path goes in without an
        // extension, as pyshp adds .shp, .shx and .dbf itself, and w.close() is what completes the
        // headers.
        EseguiPython("import shapefile, sys, datetime\n"
                     "def quadro(x, y, l): return [(x, y), (x, y + l), (x + l, y + l), (x + l, y), (x, y)]\n"
                     "w = shapefile.Writer(sys.argv[1], shapefile." +
                         tipo + ", encoding='cp1252')\n" + corpo + "\nw.close()",
                     {cartella.Percorso("m")});
        return cartella.Percorso("m.shp");
    }

    // Three squares of side 10 that touch side by side, at x 500000, 500010 and 500020, with ID 0,
    // 1 and 2. Each ID is one less than its record number, which lets a test tell which row a
    // shape was matched with.
    QString TreQuadri()
    {
        return Scrivi("w.field('ID', 'N', 5)\nfor i in range(3): w.poly([quadro(5e5 + i * 10, 5e6, 10)]); w.record(i)");
    }

    // Gives Import's own result: 0 when the set was read, -1 when it was refused. The outcome
    // stays in lista and in io.Errors, which the next call replaces, so a test must look at them
    // before it reads again.
    int Leggi(const QString& file)
    {
        io.ImportFileName = file;
        return io.Import();
    }

    // Declared before io, which holds its address, so the list is destroyed after the object that
    // points to it.
    TGeoShapeList lista;
    // Works on the list through a pointer. A test may aim it at another list, which must then live
    // until the last Export.
    TGeoFileIO io{.ShapeList = &lista};
};

// A null record gives no shape and takes no number: the shape of the third record is named 2_1,
// not 3_1. Its empty cells are still described, as a name and an equals sign with nothing after
// it.
TEST_F(Shape, ReadsPartsAndAttributesPastANullRecord)
{
    // Names the figure for the computed area, which is added after the table's own fields. Holes
    // are taken off it: 100 x 100 less 10 x 10 gives SUP=9900.000.
    io.AreaVariable = "SUP";
    ASSERT_EQ(Leggi(Scrivi(R"(
for campo in [('ID', 'N', 18), ('RATE', 'F', 9, 2), ('NOTE', 'C', 255), ('DAY', 'D'), ('OK', 'L')]: w.field(*campo)
w.poly([quadro(5e5, 5e6, 100), quadro(500010, 5000010, 10)[::-1]])
w.record(123456789012345678, 2.5, 'città', datetime.date(2024, 1, 31), True)
w.null(); w.record(2, 0, '', None, None)
w.poly([quadro(6e5, 5e6, 1)]); w.record(None, None, '', None, None))")),
              0);
    const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
    EXPECT_EQ(scartate, 0);
    ASSERT_EQ(poligoni.size(), 2);
    // Coordinates such as 500000, 5000000 are no degrees, and no .prj stands beside the set, so
    // there is nothing to tell a zone from.
    EXPECT_EQ(fuso, std::nullopt);
    EXPECT_EQ(poligoni[0].Nome, "1_1");
    EXPECT_EQ(poligoni[0].Isole.size(), 1);
    // The 18-digit ID must come out whole: a double keeps about 16 digits and would change the
    // last ones. RATE is written with three decimals although its field has two, and the date is
    // turned from year first to day first.
    EXPECT_EQ(poligoni[0].Descrizione,
              "  ID=123456789012345678  RATE=2.500  NOTE=città  DAY=31-01-2024  OK=T  SUP=9900.000");
    EXPECT_EQ(poligoni[1].Nome, "2_1");
    EXPECT_EQ(poligoni[1].Descrizione, "  ID=  RATE=  NOTE=  DAY=  OK=  SUP=1.000");

    const TGeoShapeObject& forma = lista.Shapes(0);
    // Part 1 is the reversed square, lying inside part 0. Its label falls at its centre, 500010 +
    // 10 / 2 = 500015, and an index one past the last part throws instead of reading outside the
    // list.
    EXPECT_TRUE(forma.InsideOtherParts(forma.Parts(1)));
    EXPECT_FALSE(forma.InsideOtherParts(forma.Parts(0)));
    EXPECT_TRUE(Coincidono(forma.Parts(1).Label().Punto, {500015, 5000015}));
    EXPECT_THROW(forma.Parts(2), Errore);
}

// In a shapefile the parts of a record are a flat list, so which ring owns a hole must be found
// from where it lies, not from what precedes it.
TEST_F(Shape, HolesBelongToTheOuterRingThatHoldsThemAndMeasureAsShapelyDoes)
{
    // A zone with a hole; a record of two outer rings, the hole of the first listed after the second, which is
    // concave; and a lone counter-clockwise ring, which no outer ring holds and which stays a polygon.
    const QString file = Scrivi(R"(
w.field('DN', 'N', 5)
w.poly([quadro(5e5, 5e6, 100), quadro(500030, 5000020, 20)[::-1]]); w.record(3)
concavo = [(500200, 5e6), (500200, 5000060), (500260, 5000060), (500260, 5000040), (500220, 5000040), (500220, 5e6)]
w.poly([quadro(500100, 5e6, 50), concavo + [concavo[0]], [(500110, 5000010), (500140, 5000010), (500125, 5000040),
        (500110, 5000010)]]); w.record(7)
w.poly([quadro(500300, 5e6, 10)[::-1]]); w.record(9))");
    ASSERT_EQ(Leggi(file), 0);
    const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
    ASSERT_EQ(poligoni.size(), 4);
    // The first number of a name is the shape's place in the file, the second the place of the
    // part in its record. The triangle is the third part of record 2 and becomes a hole, so it
    // leaves no name 2_3.
    EXPECT_THAT(std::vector({poligoni[0].Nome, poligoni[1].Nome, poligoni[2].Nome, poligoni[3].Nome}),
                ElementsAre("1_1", "2_1", "2_2", "3_1"));
    EXPECT_EQ(poligoni[0].Isole.size(), 1);
    // The triangle lies in the square at 500100 and not in the concave ring listed just before it.
    // A rule that gave a hole to the latest outer ring would fail on this line and the next.
    EXPECT_EQ(poligoni[1].Isole.size(), 1);
    EXPECT_TRUE(poligoni[2].Isole.empty());
    EXPECT_TRUE(poligoni[3].Isole.empty());
    // Shapely prints one area for each record, so three lines come back for four polygons.
    // Splitting without empty parts keeps a last line break from adding a line.
    const QStringList aree = EseguiPython("import shapefile, sys\nfrom shapely.geometry import shape\n"
                                          "for s in shapefile.Reader(sys.argv[1]).shapes():"
                                          " print(shape(s.__geo_interface__).area)",
                                          {file})
                                 .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(aree.size(), 3);
    EXPECT_NEAR(poligoni[0].CalcolaArea(ConIsole::Si), aree[0].toDouble(), 1e-6);
    // Both polygons of record 2 are summed to match the single figure. The square gives 2500 less
    // 450 for the triangle, the concave ring 20 x 60 + 40 x 20 = 2000, in all 4050.
    EXPECT_NEAR(poligoni[1].CalcolaArea(ConIsole::Si) + poligoni[2].CalcolaArea(ConIsole::Si), aree[1].toDouble(),
                1e-6);
    EXPECT_NEAR(poligoni[3].CalcolaArea(ConIsole::Si), aree[2].toDouble(), 1e-6);
    // A figure worked out by hand, 100 x 100 - 20 x 20, so that this check does not rest on
    // shapely alone.
    EXPECT_NEAR(poligoni[0].CalcolaArea(ConIsole::Si), 9600, 1e-6);
}

TEST_F(Shape, AcrossTheAntimeridianAHoleIsTheRingThatLiesInsideWhateverItsWinding)
{
    // A concave field turned by 37 degrees across 180 degrees of longitude, with a hole and an island in the hole, in
    // Fiji and on the equator's north side. A writer that winds by the degrees leaves the field counter-clockwise and
    // the hole clockwise on the grid; the island runs as the field does.
    const QString giudice = R"(
import math, pyproj, shapefile, sys
from shapely.geometry import Polygon
lat0, zona, sud = float(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == 'S'
geod = pyproj.Geod(ellps='WGS84')
def anello(locali):
    r = []
    for x, y in locali:
        x, y = x - 130, y - 105
        lon, lat, _ = geod.fwd(180, lat0, math.degrees(math.atan2(x, y)) + 37, math.hypot(x, y))
        r.append((lon, lat))
    return r + r[:1]
campo = anello([(0, 0), (260, 0), (260, 90), (120, 90), (120, 210), (0, 210)])
foro = anello([(100, 20), (160, 20), (160, 60), (100, 60)])[::-1]
isola = anello([(120, 30), (140, 30), (140, 50), (120, 50)])
w = shapefile.Writer(sys.argv[1], shapefile.POLYGON)
w.field('DN', 'N', 5)
w.poly([campo, foro, isola]); w.record(4)
w.close()
utm = pyproj.Proj(proj='utm', zone=zona, south=sud, ellps='WGS84')
piano = lambda r: [utm(*p) for p in r]
print(Polygon(piano(campo), [piano(foro)]).area, Polygon(piano(isola)).area))";
    // At latitude 0.0004 the field straddles the equator: its first corner lies about 39 m north
    // of it and 167 m west of the meridian, while others fall south or beyond 180. The zone
    // expected is that of this first corner, 60 north.
    for (const auto& [latitudine, zona, sud] : {std::tuple{"-16.8", 60, true}, std::tuple{"0.0004", 60, false}}) {
        SCOPED_TRACE(latitudine);
        const QStringList attese =
            EseguiPython(giudice, {cartella.Percorso("m"), latitudine, QString::number(zona), sud ? "S" : "N"})
                .split(u' ');
        // Empties the list in place, so the pointer held by io stays good and the shapes of the
        // first round cannot count in the second.
        lista = {};
        ASSERT_EQ(Leggi(cartella.Percorso("m.shp")), 0);
        const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
        // The inner parentheses are needed: the preprocessor does not treat braces as grouping,
        // and the comma would otherwise split the argument of the macro.
        EXPECT_EQ(fuso, (FusoUTM{zona, sud}));
        ASSERT_EQ(poligoni.size(), 2);
        EXPECT_EQ(poligoni[0].Nome, "1_1");
        ASSERT_EQ(poligoni[0].Isole.size(), 1);
        // The island is the third part and keeps that number, while the hole, part 2, is stored
        // within the first polygon. An island inside a hole is a polygon of its own and is not
        // taken off twice.
        EXPECT_EQ(poligoni[1].Nome, "1_3");
        EXPECT_NEAR(poligoni[0].CalcolaArea(ConIsole::Si), attese.value(0).toDouble(), 1e-6);
        EXPECT_NEAR(poligoni[1].CalcolaArea(ConIsole::Si), attese.value(1).toDouble(), 1e-6);
    }
}

// One bad part must not cost the user the rest of the set: it is left out and counted in scartate,
// and the good polygon is still returned.
TEST_F(Shape, AGeographicPartBeyondTheWorldIsDropped)
{
    // The second triangle's corner lies ten billion degrees east: it names no zone and projects beyond any drawing.
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5)\nw.poly([quadro(9, 45, 0.001)]); w.record(1)\n"
                           "w.poly([[(9, 45), (9, 45.001), (1e10, 45), (9, 45)]]); w.record(2)")),
              0);
    const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
    ASSERT_EQ(poligoni.size(), 1);
    EXPECT_EQ(scartate, 1);
    EXPECT_EQ(poligoni[0].Nome, "1_1");
    // Longitude 9 is the middle of zone 32, which covers 6 to 12 degrees east. The zone comes from
    // the part that was kept.
    EXPECT_EQ(fuso, FusoUTM{32});
}

// The corners jump from 179.999 to -179.999, a difference of nearly 360 degrees for a side of
// about 213 m. All of them must be projected in one zone, going on past its edge, or the side
// would stretch round the world.
TEST_F(Shape, APolygonAcrossTheAntimeridianKeepsItsSizeInTheZoneOfItsFirstPoint)
{
    // 0.002 degrees on each side at 16.8 degrees south; the lengths in the grid are pyproj's.
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5)\n"
                           "w.poly([[(179.999, -16.8), (179.999, -16.798), (-179.999, -16.798), (-179.999, -16.8),"
                           " (179.999, -16.8)]]); w.record(1)")),
              0);
    const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
    EXPECT_EQ(scartate, 0);
    ASSERT_EQ(poligoni.size(), 1);
    EXPECT_EQ(fuso, (FusoUTM{60, true}));
    const auto& v = poligoni[0].Vertici;
    // Vertices 1 and 2 are the ends of the northern side, which crosses the meridian; vertices 0
    // and 1 are the western side, which does not. Checking both shows that neither direction is
    // distorted.
    EXPECT_NEAR(CalcolaDistanza(v[1].XY(), v[2].XY()), 213.383, 0.002);
    EXPECT_NEAR(CalcolaDistanza(v[0].XY(), v[1].XY()), 221.525, 0.002);
}

TEST_F(Shape, PartsThatMeetTheAntimeridianAsWorldDataRoundItComeIn)
{
    // As Natural Earth stores Vanua Levu: its vertices on the meridian lie at 180.00000000000014, and the part beyond
    // it begins at -180. A part that passes the meridian by a millimetre is no rounding.
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5)\n"
                           "e = 180.00000000000014\n"
                           "w.poly([[(179.8, -16.6), (179.8, -16.4), (e, -16.4), (e, -16.6), (179.8, -16.6)]])\n"
                           "w.record(1)\n"
                           "w.poly([[(-180, -16.6), (-180, -16.4), (-179.9, -16.4), (-179.9, -16.6), (-180, -16.6)]])\n"
                           "w.record(2)\n"
                           "w.poly([[(179.8, -16.6), (179.8, -16.4), (180.00000001, -16.4), (179.8, -16.6)]]); "
                           "w.record(3)")),
              0);
    const auto [poligoni, fuso, scartate] = EstraiPoligoni(lista, {});
    EXPECT_EQ(scartate, 1);
    ASSERT_EQ(poligoni.size(), 2);
    EXPECT_EQ(fuso, (FusoUTM{60, true}));
    // Both vertices stand for the same place, 180 degrees and 16.4 south, one reached from the
    // west and one from the east. They must meet within a micrometre, so that no gap opens between
    // the two parts.
    EXPECT_LT(CalcolaDistanza(poligoni[0].Vertici[2].XY(), poligoni[1].Vertici[1].XY()), 1e-6);
    // The slack allowed past 180 and 90 lies between one billionth and ten billionths of a degree.
    // On the equator that is from about 0.1 mm to 1.1 mm: enough for rounding, not for a real
    // overshoot.
    for (const Punto2D gradi : {Punto2D{-180.000000001, 90.000000001}, {360 - 180.0000000001, -89.9999999}})
        EXPECT_TRUE(GradiValidi(gradi));
    EXPECT_FALSE(GradiValidi({180.00000001, 0}));
    EXPECT_FALSE(GradiValidi({0, -90.00000001}));
}

// The list of polygons is one heading and one line for each polygon. Its fields are told apart by
// blanks, so two figures that touched would be read as one, which is what a column of fixed width
// risks with a very large area.
TEST(ListaPoligoni, ColumnsWidenForFiguresTooLongAndNeverRunTogether)
{
    // 11,447,730.23 ha, the size of a large country, and a field of a few square metres.
    const double lato = std::sqrt(11447730.23 * 10000);
    // Makes a closed square, with the first corner repeated at the end. That is why both lines
    // below count 5 vertices and not 4.
    const auto quadrato = [](std::string nome, double lato) {
        CPolig poligono{.Nome = std::move(nome), .Descrizione = "  ID=1"};
        for (const Punto2D angolo : {Punto2D{0, 0}, {0, lato}, {lato, lato}, {lato, 0}, {0, 0}})
            poligono.AggiungiVertice(ConQuota(Punto2D{5e5, 5e6} + angolo, 0));
        return poligono;
    };
    const QStringList righe = RighePoligoni({quadrato("1_1", lato), quadrato("12_3", 2)});
    ASSERT_EQ(righe.size(), 3);
    // The name 1_1 fills two columns, followed by the vertices, the area in hectares with two
    // decimals, the perimeter in metres with one, and the description. Splitting on blanks finds
    // six pieces only if no columns run together.
    EXPECT_EQ(righe[1].split(u' ', Qt::SkipEmptyParts),
              (QStringList{"1", "1", "5", "11447730.23", TestoDecimali(4 * lato, 1), "ID=1"}));
    // A square of side 2 has 4 square metres, or 0.0004 hectares, which shows as 0.00 while the
    // perimeter still says 8.0.
    EXPECT_EQ(righe[2].split(u' ', Qt::SkipEmptyParts), (QStringList{"12", "3", "5", "0.00", "8.0", "ID=1"}));
    // The heading stays over its columns: each figure ends where its column does.
    EXPECT_EQ(righe[0].indexOf("Informazioni"), righe[1].indexOf("ID=1"));
    // The descriptions are equally long, so lines of equal length mean that the small field's
    // columns were widened along with the large one's.
    EXPECT_EQ(righe[1].size(), righe[2].size());
}

// A system counts as degrees or UTM only on WGS 84 or ETRS89. EPSG 4230 and 4807 are geographic
// too, but on other datums, so they must come out as Altro; taken as degrees they would put a
// field in the wrong place without a word.
TEST_F(Shape, APrjIsReadInEveryFormOfWktThatPyprojWrites)
{
    using enum SistemaPrj::Genere;
    // Fuso is left at its default where the system is no UTM zone, and is compared all the same,
    // so a reader that filled in a zone there would fail. The last entry is a compound system, a
    // UTM zone with a height system added, and the height must not hide the zone.
    const struct {
        const char* Codice;
        SistemaPrj::Genere Tipo;
        FusoUTM Fuso;
    } casi[] = {{"EPSG:4326", Gradi, {}},        {"EPSG:4258", Gradi, {}},      {"EPSG:32632", UTM, {32}},
                {"EPSG:32733", UTM, {33, true}}, {"EPSG:25832", UTM, {32}},     {"EPSG:3857", Altro, {}},
                {"EPSG:3003", Altro, {}},        {"EPSG:4230", Altro, {}},      {"EPSG:4807", Altro, {}},
                {"ESRI:54076", Altro, {}},       {"EPSG:32632+5714", UTM, {32}}};
    QStringList codici;
    for (const auto& caso : casi)
        codici += caso.Codice;
    // When pyproj gives no text in the ESRI form, the GDAL form is written under the same name, so
    // that each combination of code and form has its file. The colon of a code becomes an
    // underscore in the file name, as it does again where the files are read.
    EseguiPython("import pyproj, sys\n"
                 "for codice in sys.argv[2:]:\n"
                 "    for forma in ('WKT1_ESRI', 'WKT1_GDAL', 'WKT2_2019'):\n"
                 "        crs = pyproj.CRS.from_user_input(codice)\n"
                 "        testo = crs.to_wkt(forma, pretty=forma == 'WKT2_2019') or crs.to_wkt('WKT1_GDAL')\n"
                 "        open(f'{sys.argv[1]}/{codice.replace(\":\", \"_\")}-{forma}.prj', 'w').write(testo)",
                 QStringList{cartella.Percorso()} + codici);
    for (const auto& caso : casi)
        for (const char* forma : {"WKT1_ESRI", "WKT1_GDAL", "WKT2_2019"}) {
            const QString file = QString(caso.Codice).replace(':', '_') + '-' + forma + ".prj";
            const std::optional<SistemaPrj> sistema = LeggiPrj(cartella.Leggi(file));
            ASSERT_TRUE(sistema) << file.toStdString();
            EXPECT_EQ(sistema->Tipo, caso.Tipo) << file.toStdString();
            EXPECT_EQ(sistema->Fuso, caso.Fuso) << file.toStdString();
            EXPECT_FALSE(sistema->Nome.isEmpty()) << file.toStdString();
        }
    // What the program writes itself must come back as the same zone and hemisphere.
    EXPECT_EQ(LeggiPrj(PrjUTM({33, true}))->Fuso, (FusoUTM{33, true}));
    // Some programs put a UTF-8 byte order mark in front of the text, which must be passed over.
    EXPECT_EQ(LeggiPrj("\xEF\xBB\xBF" + cartella.Leggi("EPSG_4326-WKT1_ESRI.prj"))->Tipo, Gradi);
    // Blank text means that no system is stated, and gives no value. The texts after it state
    // something that cannot be parsed: a bare word, a bracket left open, and text after the
    // closing bracket. They give a system with an empty name.
    EXPECT_EQ(LeggiPrj(" \r\n"), std::nullopt);
    for (const char* testo : {"hello", "PROJCS[\"a\"", "GEOGCS[\"a\",DATUM[\"WGS_1984\"]] x"})
        EXPECT_EQ(LeggiPrj(testo)->Nome, "") << testo;
}

// The square's metres are Web Mercator for 9 east, 45 north, the very place of the job's point in
// zone 32. Read as UTM they would land hundreds of kilometres away with nothing to show it, which
// is why the user is asked.
TEST_F(Shape, ASetInAnotherCoordinateSystemIsImportedOnlyWhenTheUserSaysSo)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 4982950.4, 0}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 32}));
    const QString file = Scrivi("w.field('ID', 'N', 5); w.poly([quadro(1001875, 5621521, 100)]); w.record(1)");
    const QString prj = cartella.Percorso("m.prj");
    // Builds the whole question, so the test also pins the system's name, the file's name and the
    // zone of the job that the user is shown.
    const auto domanda = [](const char* sistema, const char* fuso) {
        return QString::fromUtf8("Secondo il suo file .prj, il file Shape m.shp è nel sistema di coordinate «%1», "
                                 "non in gradi su WGS 84 o ETRS89 né nel fuso UTM %2 del lavoro: preso così com'è, "
                                 "non sarebbe al suo posto. Importarlo comunque?")
            .arg(sistema, fuso);
    };
    EseguiPython("import pyproj, sys\nopen(sys.argv[1], 'w').write(pyproj.CRS('EPSG:3857').to_wkt('WKT1_ESRI'))",
                 {prj});
    // Asked before anything is stored, and Enter, or No, stores nothing.
    for (void (*importa)() : {ImportaMappePrescrizioneShape, ImportaPoligonoShape}) {
        utente.Risposte = {Risposta::No, Risposta::No};
        utente.Valori = {file};
        importa();
        EXPECT_EQ(utente.Finestre.last(), domanda("WGS_1984_Web_Mercator_Auxiliary_Sphere", "32 N"));
        EXPECT_THAT(NomiDeiPunti(), ElementsAre("1"));
        EXPECT_TRUE(ContorniDelLavoro().LeggiOAvvisa().empty());
    }
    // Runs one import of the map with the given answers and returns how many sides the job then
    // holds. The check on the queue shows that none of the listed answers was left over, so a
    // question that was skipped by mistake is noticed.
    const auto importa = [&](std::deque<Risposta> risposte) {
        utente.Risposte = std::move(risposte);
        utente.Valori = {file};
        ImportaMappePrescrizioneShape();
        EXPECT_TRUE(utente.Risposte.empty());
        return ContorniDelLavoro().LeggiOAvvisa().size();
    };
    // Yes takes the metres as they are, as before.
    EXPECT_EQ(importa({Risposta::No, Risposta::Si, Risposta::Si}), 4);

    // Another UTM zone is asked about as well; the job's own, or degrees, are not.
    cartella.Scrivi("m.prj", PrjUTM({33}));
    // The count stays at 4, as the second No stops this import before it adds its four sides.
    EXPECT_EQ(importa({Risposta::No, Risposta::No}), 4);
    EXPECT_EQ(utente.Finestre.last(), domanda("WGS_1984_UTM_Zone_33N", "32 N"));
    cartella.Scrivi("m.prj", PrjUTM({32}));
    // One answer fewer than the import that took the foreign metres: with the job's own zone in
    // the .prj the question about the system is not put. The four new sides join the four already
    // there.
    EXPECT_EQ(importa({Risposta::No, Risposta::Si}), 8);
    EXPECT_EQ(utente.Finestre.last(), "Salvare i poligoni come discontinuità?");

    // A job that is emptied first takes the zone that the file names.
    cartella.Scrivi("m.prj", PrjUTM({33, true}));
    // Four and not twelve: the sides from the imports before went when the job was emptied.
    EXPECT_EQ(importa({Risposta::Si, Risposta::Si, Risposta::Si}), 4);
    EXPECT_TRUE(NomiDeiPunti().isEmpty());
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{33, true}));
}

// Distinguishes what may be skipped from what must stop the read. A set that silently lacked a
// field would look complete to the user, so damage to one record refuses all three.
TEST_F(Shape, SkipsARecordOfNoRowOrTypeAndRefusesASetDamagedOrCutShort)
{
    const QString file = TreQuadri();
    const QByteArray sano = cartella.Leggi("m.shp");
    // In the first record, another type is passed over, as other programs write a record of no shape; a number that
    // names no row of the table, a length, parts, points, a start index or an x that cannot be read leave the set
    // lacking a shape that it would pass without, and so does a file cut within its records.
    const QString guastoMotivo =
        "Il file Shape m.shp è danneggiato o incompleto: 1 delle 3 forme del suo indice non si "
        "leggono, e non è stato letto";
    const QString senzaRiga = "Il file Shape m.shp ha 1 forme senza la loro riga nella tabella m.dbf, che ne conta 3: "
                              "non è stato letto";
    // Offsets into the file: the header takes 100 bytes and the first record starts there. At 100
    // is its number, 104 its length, 108 its type, 144 and 148 the counts of parts and points, 152
    // the start of part 0, and 160 the upper half of the first x, where four 0xFF bytes make it no
    // number.
    for (const int posizione : {100, 104, 108, 144, 148, 152, 160}) {
        const QByteArray guasto = posizione == 104 ? QByteArray(4, 0) : QByteArray(4, '\xFF');
        // Each round starts from a fresh copy of the good bytes, so there is just one damage at a
        // time.
        cartella.Scrivi("m.shp", QByteArray(sano).replace(posizione, 4, guasto));
        if (posizione == 108) {
            ASSERT_EQ(Leggi(file), 0) << posizione;
            ASSERT_EQ(lista.Count(), 2) << posizione;
            // The first shape is now the one with ID 1: the record of the unknown type is gone,
            // and the others keep their own rows instead of moving up by one.
            EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(qint64(1)));
        } else {
            EXPECT_EQ(Leggi(file), -1) << posizione;
            EXPECT_TRUE(io.Refused);
            EXPECT_THAT(io.Errors, ElementsAre(posizione == 100 ? senzaRiga : guastoMotivo)) << posizione;
            EXPECT_EQ(lista.Count(), 0) << posizione;
        }
    }
    // The good file is 100 + 3 x 136 = 508 bytes. Without the last 20 the third record, which
    // starts at 372, is incomplete.
    cartella.Scrivi("m.shp", sano.left(sano.size() - 20));
    EXPECT_EQ(Leggi(file), -1);
    EXPECT_THAT(io.Errors, ElementsAre(guastoMotivo));
}

// Goes through the three files byte by byte, once cutting the file before that byte and once
// setting it to 0xFF. Many of these sets are still readable, so no single outcome is expected,
// just that the answer is consistent and nothing crashes.
TEST_F(Shape, SurvivesAnyTruncationAndAnyBadByte)
{
    const QString file = TreQuadri();
    for (const char* nome : {"m.shp", "m.shx", "m.dbf"}) {
        const QByteArray sano = cartella.Leggi(nome);
        for (int i = 0; i < sano.size(); ++i)
            for (const QByteArray& guasto : {sano.left(i), QByteArray(sano).replace(i, 1, "\xFF")}) {
                cartella.Scrivi(nome, guasto);
                const bool letto = Leggi(file) == 0;
                // The rule callers rely on: a read succeeds exactly when it reports no errors. A
                // refusal without a reason, or a success with one, breaks it.
                EXPECT_EQ(letto, io.Errors.isEmpty());
                EXPECT_LE(EstraiPoligoni(lista, {}).Poligoni.size(), 3);
            }
        // Puts the good file back before the next one is damaged, so that the faults do not add
        // up.
        cartella.Scrivi(nome, sano);
    }
}

TEST_F(Shape, MatchesRowsByRecordNumberAndRefusesWhatIsNoShapefileOfPolygons)
{
    const QString file = TreQuadri();
    const QByteArray sano = cartella.Leggi("m.shp");
    // Gives the three records the numbers passed. The number is stored with its high byte first,
    // so for small values it is enough to set the fourth byte, at 103, 239 and 375.
    const auto numerati = [&](std::initializer_list<char> numeri) {
        QByteArray byte = sano;
        int posizione = 100; // Each square's record is 136 bytes long.
        for (const char numero : numeri) {
            byte[posizione + 3] = numero;
            posizione += 136;
        }
        return byte;
    };
    cartella.Scrivi("m.shp", numerati({2, 1, 3}));
    ASSERT_EQ(Leggi(file), 0);
    ASSERT_EQ(lista.Count(), 3);
    // The record numbered 2 comes first and takes row 2, whose ID is 1. The number in the record
    // decides, not the place of the record in the file.
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(qint64(1)));
    EXPECT_EQ(lista.GetValue(1, 0), ValoreGeo(qint64(0)));
    // A shape numbered beyond the table's rows, as a table whose header counts too few of them leaves it, refuses
    // the set, which would lose it.
    cartella.Scrivi("m.shp", numerati({1, 2, 4}));
    ASSERT_EQ(Leggi(file), -1);
    EXPECT_TRUE(io.Refused);
    EXPECT_EQ(lista.Count(), 0);
    cartella.Scrivi("m.shp", sano);
    const QByteArray righe = cartella.Leggi("m.dbf");
    // Byte 4 starts the row count in the table's header. With 2 there, the third row is still in
    // the file but does not count, and the shape numbered 3 has none.
    cartella.Scrivi("m.dbf", QByteArray(righe).replace(4, 1, "\x02"));
    ASSERT_EQ(Leggi(file), -1);
    EXPECT_THAT(io.Errors, ElementsAre("Il file Shape m.shp ha 1 forme senza la loro riga nella tabella m.dbf, che "
                                       "ne conta 2: non è stato letto"));
    cartella.Scrivi("m.dbf", righe);

    // A set without its table or its index is refused by name, once.
    const QByteArray tabella = cartella.Leggi("m.dbf");
    const QByteArray indice = cartella.Leggi("m.shx");
    // Each turn writes both files again after the check, so the next turn lacks just the one it
    // names.
    for (const auto& [manca, motivo] :
         {std::pair{"m.dbf", "Manca il file m.dbf, la tabella dei dati delle forme: il file Shape non è stato letto"},
          {"m.shx", "Manca il file m.shx, l'indice delle forme: il file Shape non è stato letto"}}) {
        QFile::remove(cartella.Percorso(manca));
        EXPECT_EQ(Leggi(file), -1);
        EXPECT_TRUE(io.Refused);
        EXPECT_THAT(io.Errors, ElementsAre(motivo));
        EXPECT_EQ(lista.Count(), 0);
        cartella.Scrivi("m.dbf", tabella);
        cartella.Scrivi("m.shx", indice);
    }
    // A type that is not read is the reason to give, as no table would help.
    QFile::remove(cartella.Percorso("m.dbf"));
    // Byte 32 of the .shp header starts the type of the whole set, and 0x19 is 25, PolygonM. The
    // table is missing as well, yet the type is the reason reported.
    cartella.Scrivi("m.shp", QByteArray(sano).replace(32, 1, "\x19"));
    EXPECT_EQ(Leggi(file), -1);
    EXPECT_THAT(io.Errors.join("").toStdString(), testing::HasSubstr("(PolygonM)"));
    cartella.Scrivi("m.shp", sano);
    cartella.Scrivi("m.dbf", tabella);

    cartella.Scrivi("M.SHP", sano);
    cartella.Scrivi("M.SHX", cartella.Leggi("m.shx"));
    cartella.Scrivi("M.DBF", tabella);
    // With a name in capitals, the index and the table are found in capitals too.
    ASSERT_EQ(Leggi(cartella.Percorso("M.SHP")), 0);
    EXPECT_EQ(lista.Count(), 3);

    const struct {
        const char* nome;
        QByteArray shp;
        int esito;
        const char* motivo;
    } casi[] = {
        {"m.dbf", sano, -1, "Not a shape file.  Import Terminated."},
        {"m.shp", sano.left(100), -1,
         "Il file Shape m.shp è danneggiato o incompleto: 3 delle 3 forme del suo indice non si leggono, e non è stato "
         "letto"},
        {"m.shp", QByteArray(sano).replace(32, 1, "\x0F"), -1,
         "Il file Shape m.shp contiene poligoni con quota (PolygonZ), che non vengono letti: sono letti solo punti, "
         "linee e "
         "poligoni senza quota né misura"},
        {"m.shp", QByteArray(sano).replace(32, 1, "\x08"), -1,
         "Il file Shape m.shp contiene multipunti (MultiPoint), che non vengono letti: sono letti solo punti, linee "
         "e "
         "poligoni senza quota né misura"},
        {"m.shp", QByteArray(sano).replace(32, 1, "\x04"), -1,
         "Il file Shape m.shp è di un tipo sconosciuto (4) e non è stato letto"},
    };
    // Each entry writes its own m.shp, so the order does not matter. Joining the errors into one
    // text also proves that there is just one reason and no second message behind it.
    for (const auto& caso : casi) {
        cartella.Scrivi("m.shp", caso.shp);
        EXPECT_EQ(Leggi(cartella.Percorso(caso.nome)), caso.esito) << caso.motivo;
        EXPECT_EQ(lista.Count(), 0);
        EXPECT_EQ(io.Errors.join(""), caso.motivo);
    }
}

// Two fields may carry the same name in a file, but a lookup by name needs them distinct, so the
// second becomes ID1.
TEST_F(Shape, RefusesATableOfAnotherFormatAndNamesEachFieldOnce)
{
    const QString file = Scrivi("w.field('ID', 'N', 5)\nw.field('ID', 'N', 5, 1)\n"
                                "w.poly([quadro(5e5, 5e6, 10)]); w.record(7, 2.5)");
    QByteArray tabella = cartella.Leggi("m.dbf");
    tabella[0] = char(0x8B);
    // The patch is made on a copy, so tabella itself stays without the asterisks for the second
    // half of the test. Another version byte at the start does not stop the read.
    cartella.Scrivi("m.dbf", QByteArray(tabella).replace(tabella.size() - 5, 5, " ****"));
    ASSERT_EQ(Leggi(file), 0);
    EXPECT_EQ(lista.DataFields.FieldNames(), (QStringList{"ID", "ID1"}));
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(qint64(7)));
    // Programs fill a cell with asterisks when a number does not fit. That is read as an empty
    // value, not as zero or as an error.
    EXPECT_EQ(lista.GetValue(0, 1), ValoreGeo());

    // A FoxPro table, which the table browser opens too.
    tabella[0] = char(0x30);
    cartella.Scrivi("m.dbf", tabella);
    ASSERT_EQ(Leggi(file), 0);
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(qint64(7)));
}

TEST_F(Shape, ATableOrIndexCutShortOrEmptyIsRefusedByNameAndLeavesTheJobAlone)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 5000000, 0}}});
    const QString file = TreQuadri();
    const QByteArray tabella = cartella.Leggi("m.dbf");
    const QByteArray indice = cartella.Leggi("m.shx");
    const QString dbf = cartella.Percorso("m.dbf");
    // A row takes 6 bytes, a flag and 5 digits, so 18 bytes of rows less 8 leave one whole row of
    // three. The header is 65 bytes, so 50 end inside it. The index has 8 bytes for each shape, so
    // cutting 8 loses the third.
    const struct {
        const char* Nome;
        QByteArray Byte;
        QString Motivo;
    } casi[] = {
        {"m.dbf", tabella.chopped(8), "Il file " + dbf + " è incompleto: contiene 1 record su 3"},
        {"m.dbf", tabella.first(50), "Il file " + dbf + " è danneggiato o non è una tabella"},
        {"m.dbf", {}, "Il file " + dbf + " è danneggiato o non è una tabella"},
        {"m.shx", indice.chopped(8),
         "Il file Shape m.shp è danneggiato o incompleto: 1 delle 3 forme del suo indice non si leggono, e non è "
         "stato letto"},
    };
    for (const auto& caso : casi)
        for (void (*importa)() : {ImportaMappePrescrizioneShape, ImportaPoligonoShape}) {
            cartella.Scrivi(caso.Nome, caso.Byte);
            // The user's yes to emptying the job is heard only once the file has been read whole.
            utente.Risposte = {Risposta::Si, Risposta::Si, Risposta::Si};
            utente.Valori = {file};
            importa();
            EXPECT_EQ(utente.Finestre.last(), caso.Motivo);
            // Both files are restored after each import, since the next case may damage the other
            // one.
            cartella.Scrivi("m.dbf", tabella);
            cartella.Scrivi("m.shx", indice);
        }
    // Looks at the job's own files with another reader, not through the program that wrote them.
    // chopped(4) takes off the extension, so one path serves for the table of points, which must
    // hold point 1, and for that of sides, which must be empty.
    EseguiPython("import dbfread, sys\n"
                 "assert [r['NUM'] for r in dbfread.DBF(sys.argv[1] + '.krw')] == ['1']\n"
                 "assert len(dbfread.DBF(sys.argv[1] + '.krc')) == 0",
                 {FileLavoro(FileDi::Punti).chopped(4)});
}

// Rules of a table in memory, with no file involved: default sizes, limits, names and the form in
// which cells are kept.
TEST(AttributeTable, GivesFieldsTheirSizesNamesAndValues)
{
    using enum TipoCampoGeo;
    TGeoDataFields tabella;
    TGeoDataField& reale = tabella.AddField("R", Reale);
    EXPECT_EQ(std::pair(reale.Size, reale.Decimals), std::pair(15, 4));
    reale.SetSize(12);
    EXPECT_EQ(reale.Decimals, 4);
    tabella.AddField("", Testo).SetSize(300);
    // A text field is held to 254 characters, however wide it is asked to be.
    EXPECT_EQ(tabella.Field(1).Size, 254);
    // A field without a name is called by its position, counted from one.
    EXPECT_EQ(tabella.AddField("", Logico).Name, "Field 3");

    for (const char* nome : {"NAME", "name", "Name"})
        tabella.AddField(tabella.UniqueName(nome, 10));
    // Names that differ in case alone count as equal, and digits are added to the last attempt.
    // For Name the first try, Name1, equals name1, so 2 is added to it and gives Name12.
    EXPECT_EQ(tabella.FieldNames().mid(3), (QStringList{"NAME", "name1", "Name12"}));

    const TGeoDataField& logico = tabella.Field(2);
    for (const auto& [cella, valore] : {std::pair{"Y", "T"}, {"t", "T"}, {"N", "F"}, {"F", "F"}, {"no", "F"}})
        EXPECT_EQ(logico.ValueOf(cella), ValoreGeo(QString(valore))) << cella;

    tabella.AddField("D", Data);
    const int riga = tabella.AddRecord();
    tabella.SetText(riga, "d", "31-01-2024");
    // The date is given day first and kept year first, as the file stores it. The field is found
    // although its name was written in lower case.
    EXPECT_EQ(tabella.Record(riga).Cells.last(), "20240131");
    // An unknown field is a quiet false from SetValue but an exception from SetText. Code that
    // writes optional columns can rely on the first.
    EXPECT_FALSE(tabella.SetValue(riga, "AREA", 12.5));
    EXPECT_THROW(tabella.SetText(riga, "AREA", "1"), Errore);
    EXPECT_THROW(tabella.SetText(riga, "R", "dodici"), Errore);
    // There are seven fields, so 6 is the last valid index and 7 the first beyond the end.
    EXPECT_THROW(tabella.Field(7), Errore);
    EXPECT_THROW(tabella.Field(-1), Errore);
}

// The cells come from programs that do not keep to their own field types. Nothing may be lost or
// made up on the way to the description: what cannot be read as its type is shown as it stands,
// and blanks, zeros in a date and asterisks show as empty.
TEST_F(Shape, ACellOfAnotherProgramIsDescribedWithEveryDigitOrAsItStands)
{
    // Written as text, then retyped as other programs leave them: a whole-number field with a fraction, a comma,
    // more digits than 64 bits hold.
    Scrivi(R"(
for nome in 'RATE', 'DAY', 'PREC': w.field(nome, 'C', 20)
for i, riga in enumerate([('12.7', '20240231', '0.000125'), ('1O2', '00000000', '1.23456789'),
                          ('1,5', '2024-1-3', '-0.0004'), ('****', '20240131', '2.5'),
                          ('12345678901234567891', '', '7')]):
    w.poly([quadro(5e5 + 20 * i, 5e6, 10)]); w.record(*riga))");
    QByteArray tabella = cartella.Leggi("m.dbf");
    // Descriptors of 32 bytes follow the 32-byte header; byte 11 of one is the type and byte 17
    // the decimals. For DAY, field 1, the type is at 32 + 32 + 11 = 75. The cells keep their 20
    // characters, so the rows still line up.
    for (const auto& [campo, tipo, decimali] : {std::tuple(0, 'N', 0), {1, 'D', 0}, {2, 'N', 8}}) {
        tabella[32 + 32 * campo + 11] = tipo;
        tabella[32 + 32 * campo + 17] = char(decimali);
    }
    cartella.Scrivi("m.dbf", tabella);
    ASSERT_EQ(Leggi(cartella.Percorso("m.shp")), 0);
    std::vector<std::string> descrizioni;
    for (const CPolig& poligono : EstraiPoligoni(lista, {}).Poligoni)
        descrizioni.push_back(poligono.Descrizione);
    // Numbers get three decimals, or more when the value needs them: 2.5 becomes 2.500, while
    // 0.000125 keeps all its digits. 20240231 is no day of the calendar and stays as written, and
    // 1O2 has a letter O in it, so it is no number.
    EXPECT_THAT(descrizioni,
                ElementsAre("  RATE=12.700  DAY=20240231  PREC=0.000125", "  RATE=1O2  DAY=  PREC=1.23456789",
                            "  RATE=1.500  DAY=2024-1-3  PREC=-0.0004", "  RATE=  DAY=31-01-2024  PREC=2.500",
                            // A whole number past 64 bits, as a parcel's code, is not rounded to a double's digits.
                            "  RATE=12345678901234567891  DAY=  PREC=7.000"));
}

// With the width taken as 44, the field after it would start 256 bytes too early and be read from
// the middle of the text. The true width is 44 + 256 x 1 = 300.
TEST_F(Shape, ATextWiderThanAByteCanSayKeepsTheFieldsAfterIt)
{
    // Some makers keep the high byte of a text's width where its decimals would be: 300 is 44 and 1.
    Scrivi(
        "w.field('NOTE', 'C', 250)\nw.field('RATE', 'N', 10, 2)\nw.poly([quadro(5e5, 5e6, 10)]); w.record('x', 12.5)");
    QByteArray tabella = cartella.Leggi("m.dbf");
    const int inizio = qFromLittleEndian<quint16>(tabella.constData() + 8);
    tabella[32 + 16] = char(44);
    tabella[32 + 17] = char(1);
    // The length of a row must agree with the new width: one byte for the flag, 300 for the text
    // and 10 for the number make 311.
    qToLittleEndian<quint16>(1 + 300 + 10, tabella.data() + 10);
    const QByteArray nota = QByteArray(296, 'y') + "END!";
    // Puts the file together again: the header and the flag of the row, the long text, then the
    // ten characters of RATE. These stood at 251 from the start of the row, after the flag and the
    // old 250. The text ends in END! so that a cut anywhere would show.
    cartella.Scrivi("m.dbf", tabella.first(inizio + 1) + nota + tabella.sliced(inizio + 251, 10) + '\x1A');
    ASSERT_EQ(Leggi(cartella.Percorso("m.shp")), 0);
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(QString(nota)));
    EXPECT_EQ(lista.GetValue(0, 1), ValoreGeo(12.5));
}

// Checks the table byte by byte and then reads it back, as other programs depend on the exact
// layout.
TEST(DbaseTable, WritesEachFieldInItsWidth)
{
    using enum TipoCampoGeo;
    TGeoDataFields tabella;
    tabella.AddField("ID", Intero);
    tabella.AddField("Name").SetSize(40);
    tabella.AddField("Area", Reale).Decimals = 1;
    const int riga = tabella.AddRecord();
    tabella.SetValue(riga, "ID", qint64(1));
    tabella.SetValue(riga, "Name", QString("a").repeated(40) + "Z"); // one letter too many
    tabella.SetValue(riga, "Area", 12.34);
    // This row is marked as deleted. It is still written and still counted, with an asterisk as
    // its flag, so that row numbers do not shift.
    tabella.AddRecord({.Cells = {"2", "corto", ""}, .Deleted = true});

    const CartellaDiProva cartella;
    // The cut is told with the text as stored; a text that fits, the 40 letters of a field its width, is not.
    const QString cambiati = TGeoDbf::Write(cartella.Percorso("t.dbf"), tabella, {0, 1});
    EXPECT_TRUE(cambiati.contains("1 testi erano più lunghi") && cambiati.contains("come " + QString(40, u'a') + ")"))
        << cambiati.toStdString();
    tabella.SetValue(riga, "Name", QString("a").repeated(40));
    // A text of exactly 40 letters fits and is not reported. Its rows must equal those of the
    // table whose text was cut from 41 letters to 40.
    EXPECT_EQ(TGeoDbf::Write(cartella.Percorso("v.dbf"), tabella, {0, 1}), "");
    EXPECT_EQ(cartella.Leggi("v.dbf").mid(129), cartella.Leggi("t.dbf").mid(129));
    const QByteArray byte = cartella.Leggi("t.dbf");
    // The header is 32 + 3 x 32 + 1 = 129 bytes, and a row is 1 + 15 + 40 + 15 = 71. Two rows and
    // the end mark make 272 in all.
    ASSERT_EQ(byte.size(), 129 + 2 * 71 + 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(byte.constData() + 4), 2u);
    EXPECT_EQ(qFromLittleEndian<quint16>(byte.constData() + 8), 129);
    EXPECT_EQ(qFromLittleEndian<quint16>(byte.constData() + 10), 71);
    EXPECT_EQ(byte.mid(32, 11), QByteArray("ID", 2).leftJustified(11, 0));
    EXPECT_EQ(byte.mid(43, 1) + byte.mid(75, 1) + byte.mid(107, 1), "NCN");
    EXPECT_EQ(byte.at(128), '\r');
    // Numbers stand at the right of their cell and texts at the left, filled with blanks; 12.34 in
    // a field of one decimal becomes 12.3.
    EXPECT_EQ(byte.mid(129, 71),
              " " + QByteArray("1").rightJustified(15) + QByteArray(40, 'a') + QByteArray("12.3").rightJustified(15));
    EXPECT_EQ(byte.mid(200, 71),
              "*" + QByteArray("2").rightJustified(15) + QByteArray("corto").leftJustified(40) + QByteArray(15, ' '));
    EXPECT_EQ(byte.back(), '\x1A');

    TGeoDataFields letta;
    TGeoDbf lettore;
    lettore.Open(cartella.Percorso("t.dbf"), letta);
    ASSERT_EQ(lettore.RowCount(), 2);
    // Rows are counted from one, as the records of the shapes are, so 2 is the last here and 3
    // throws. So does a reader that has opened no table.
    EXPECT_TRUE(lettore.ReadRow(2).Deleted);
    EXPECT_EQ(lettore.ReadRow(2).Cells, (QStringList{"2", "corto", ""}));
    EXPECT_THROW(lettore.ReadRow(3), Errore);
    EXPECT_THROW(TGeoDbf().ReadRow(1), Errore);

    // A letter that Windows-1252 lacks would be read back as another one: the table is not written.
    tabella.SetValue(riga, "Name", QString("Campo 王"));
    // The check comes before the file is made: a refusal leaves no half-written table behind, as
    // the next line shows.
    EXPECT_THROW(TGeoDbf::Write(cartella.Percorso("u.dbf"), tabella, {0}), Errore);
    EXPECT_FALSE(QFile::exists(cartella.Percorso("u.dbf")));
    // So would a field's name, as one of a table read in another code page.
    tabella.SetValue(riga, "Name", QString("Campo"));
    tabella.AddField("Поле");
    EXPECT_THROW(TGeoDbf::Write(cartella.Percorso("u.dbf"), tabella, {0}), Errore);
    EXPECT_FALSE(QFile::exists(cartella.Percorso("u.dbf")));
}

/// One text field ten wide and one row, whose name and text are bytes of the code page that the driver byte names.
QByteArray TabellaGrezza(quint8 driver, const QByteArray& nome, const QByteArray& testo)
{
    // Lays out the smallest valid table by hand. Its header is 32 + 32 + 1 = 65 bytes, and its row
    // 1 + 10 = 11. Byte 29 holds the mark of the code page.
    QByteArray byte(32, 0);
    byte[0] = 3;
    byte[4] = 1;
    qToLittleEndian<quint16>(65, byte.data() + 8);
    qToLittleEndian<quint16>(11, byte.data() + 10);
    byte[29] = char(driver);
    // The descriptor adds up to 32 bytes: 11 for the name, 1 for the type, 4 unused here, 1 for
    // the width and 15 more. Name and text are cut when too long, which a caller can use to split
    // a letter at the field's edge.
    const QByteArray campo = nome.leftJustified(11, 0, true) + 'C' + QByteArray(4, 0) + char(10) + QByteArray(15, 0);
    return byte + campo + '\r' + ' ' + testo.leftJustified(10, ' ', true) + '\x1A';
}

// The order of trust is the .cpg first, then the driver byte, then Windows-1252 when neither says
// anything. Field names are decoded like the cells, as the first case shows.
TEST(DbaseTable, ReadsTheCodePageThatTheCpgOrTheDriverByteNames)
{
    const struct {
        quint8 Driver;
        const char* Cpg;
        QByteArray Nome, Testo;
        const char* Atteso;
    } casi[] = {
        {0x4D, nullptr, "\xB5\xD8", "\xD6\xD0\xB9\xFA", "地=中国"}, // GBK
        {0x00, "CP950\r\n", "A", "\xA4\xA4\xB0\xEA", "A=中國"},     // Big5
        {0x7B, nullptr, "A", "\x93\xFA\x96\x7B", "A=日本"},         // Shift-JIS
        {0x26, nullptr, "A", "\x8C\xA8\xE0", "A=Мир"},              // DOS Russian
        {0xC9, "UTF-8", "A", "\xE4\xB8\xAD\xE5\x9B\xBD", "A=中国"}, // the .cpg wins
        {0x4D, "nonsense", "A", "\xD6\xD0", "A=中"},                // a page nobody knows
        {0x00, nullptr, "A", "\xC0\x81", "A=\u00C0\u0081"},         // as ever: Windows-1252
        {0x57, "88591", "A", "\xE9", "A=\u00E9"},                   // ISO-8859-1
    };
    const CartellaDiProva cartella;
    for (const auto& caso : casi) {
        cartella.Scrivi("t.dbf", TabellaGrezza(caso.Driver, caso.Nome, caso.Testo));
        // Clears the .cpg of the case before, or a case that has none would be read in that page.
        ASSERT_TRUE(EliminaFile(cartella.Percorso("t.cpg")));
        if (caso.Cpg)
            cartella.Scrivi("t.CPG", caso.Cpg);
        TGeoDataFields tabella;
        TGeoDbf lettore;
        lettore.Open(cartella.Percorso("t.dbf"), tabella);
        EXPECT_EQ(tabella.Field(0).Name + '=' + lettore.ReadRow(1).Cells.value(0), QString(caso.Atteso))
            << int(caso.Driver);
    }
    // A page that the .cpg names, and neither this program nor the driver byte knows, is not taken for Windows-1252:
    // the Ukrainian DOS page, as GDAL names it.
    cartella.Scrivi("t.dbf", TabellaGrezza(0, "A", "\xAF\xAE\xAB\xA5"));
    cartella.Scrivi("t.cpg", "1125");
    // The driver byte is 0 here, so nothing else can stand in for the unknown page. In the case
    // with nonsense above, the driver byte still named one and the table was read.
    try {
        TGeoDataFields tabella;
        TGeoDbf().Open(cartella.Percorso("t.dbf"), tabella);
        ADD_FAILURE() << "read as Windows-1252";
    } catch (const Errore& errore) {
        EXPECT_EQ(errore.Motivo(), "Il file t.cpg nomina la codifica 1125, che il programma non conosce: le lettere "
                                   "della tabella t.dbf non si possono leggere");
    }
    // A page that the table is not in is refused by name, but for the half of a letter that a writer cut at the
    // field's width.
    cartella.Scrivi("t.cpg", "UTF-8");
    // In the first two texts 0xE0 opens a letter of three bytes and a blank follows, within the
    // width of the field, so they are refused. The last text is 11 bytes and is cut to 10, which
    // leaves 0xC3 alone at the very edge, and that is accepted.
    for (const auto& [testo, leggibile] :
         {std::pair{"Citt\xE0", false}, {"Citt\xE0 x", false}, {"\xD6\xD0", false}, {"abcdefghi\xC3\xA0", true}}) {
        cartella.Scrivi("t.dbf", TabellaGrezza(0, "A", testo));
        TGeoDataFields tabella;
        TGeoDbf lettore;
        if (leggibile) {
            EXPECT_NO_THROW(lettore.Open(cartella.Percorso("t.dbf"), tabella)) << testo;
            continue;
        }
        try {
            // The texts are checked when the table is opened, before any row is asked for, so a
            // bad one stops the read as a whole.
            lettore.Open(cartella.Percorso("t.dbf"), tabella);
            ADD_FAILURE() << testo;
        } catch (const Errore& errore) {
            EXPECT_EQ(errore.Motivo(), "Il testo del campo A della riga 1 del file t.dbf non si legge nella codifica "
                                       "UTF-8 che il file nomina: il file Shape non è stato letto");
        }
    }
}

// The list of fields ends at its end mark, but the rows start where the header says. Counting the
// fields instead, 65 bytes, would read the padding as rows.
TEST_F(Shape, FindsRowsAfterAPaddedHeader)
{
    const QString file = TreQuadri();
    QByteArray tabella = cartella.Leggi("m.dbf").insert(65, QByteArray(100, 0));
    // The header's new length, 65 + 100 = 165, still fits in the low byte of its two.
    tabella[8] = char(165);
    cartella.Scrivi("m.dbf", tabella);
    ASSERT_EQ(Leggi(file), 0);
    EXPECT_EQ(lista.DataFields.FieldNames(), QStringList{"ID"});
    EXPECT_EQ(lista.GetValue(2, 0), ValoreGeo(qint64(2)));
}

TEST_F(Shape, AShapeWhoseRowIsDeletedIsGoneAsGisProgramsReadIt)
{
    const QString file = TreQuadri();
    QByteArray tabella = cartella.Leggi("m.dbf");
    const int inizio = qFromLittleEndian<quint16>(tabella.constData() + 8);
    // The start of the rows plus the length of one row is the flag of the second row, and an
    // asterisk there marks it as deleted.
    tabella[inizio + qFromLittleEndian<quint16>(tabella.constData() + 10)] = '*';
    cartella.Scrivi("m.dbf", tabella);
    ASSERT_EQ(Leggi(file), 0);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(qint64(0)));
    // The shape of row 3 moves up to index 1 and keeps its own ID, 2.
    EXPECT_EQ(lista.GetValue(1, 0), ValoreGeo(qint64(2)));
}

// A cell must hold a true number or nothing, and a failed export must leave the files of the
// earlier one usable.
TEST_F(Shape, WritesNumbersThatStayTrueAndKeepsTheOldSetOnFailure)
{
    lista.DataFields.AddField("M", TipoCampoGeo::Memo);
    lista.DataFields.AddField("V", TipoCampoGeo::Reale).SetSize(6);
    // A shape without type or parts stands at index 0. It is left out of the files, so the two
    // lines are the only records read back.
    lista.AddShape(TGeoShapeObject());
    for (const double valore : {1234.567, 12345678.0}) {
        TGeoShapeObject linea(TipoShape::Linea);
        linea.AddPart({{{0, 0}, {3, 0}}});
        linea.AddPart({{{0, 1}, {0, 2}, {0, 5}}});
        lista.DataFields.SetValue(lista.AddShape(linea), "v", valore);
    }
    io.ExportFileName = cartella.Percorso("L.SHP");
    ASSERT_EQ(io.Export(), 0);
    // In six characters 1234.567 gives up decimals and becomes 1234.6. 12345678 has eight digits
    // before the point, and cutting those would change the value, so the cell is left empty. The
    // second part starts at point 2, as the first has two points.
    EXPECT_EQ(EseguiPython("import shapefile, sys\nr = shapefile.Reader(sys.argv[1])\n"
                           "print([v['V'] for v in r.records()], list(r.shape(1).parts), r.shape(1).points[-1])",
                           {cartella.Percorso("L")}),
              "[1234.6, None] [0, 2] (0.0, 5.0)");

    const QByteArray vecchio = cartella.Leggi("L.SHP");
    // Makes the list differ from what is on disk, so that equal bytes at the end mean that the old
    // file was kept, not that the same one was written again.
    lista.RemoveShape(2);
    // The answer to the question that the export asks through this callback, here over a set that
    // exists. Annulla ends the export with -1.
    io.Domanda = [](const RichiestaMessaggio&) { return Risposta::Annulla; };
    EXPECT_EQ(io.Export(), -1);
    io.Domanda = {};
    QFile::remove(cartella.Percorso("L.DBF"));
    // Makes a folder with the name of the table, so the table cannot be written. The .shp must
    // then keep its old bytes: a new one beside a missing table would be a broken set.
    cartella.Scrivi("L.DBF/ostacolo", "");
    EXPECT_EQ(io.Export(), -1);
    EXPECT_EQ(cartella.Leggi("L.SHP"), vecchio);
}

TEST_F(Shape, AnExportOverAnotherSetDropsItsCodePageAndRefusesLinksWhereOthersWrite)
{
    lista.DataFields.AddField("NOME", TipoCampoGeo::Testo).SetSize(12);
    TGeoShapeObject punto(TipoShape::Punto);
    punto.AddPart({{{1, 2}}});
    lista.DataFields.SetValue(lista.AddShape(punto), "NOME", QString("Città"));
    // Another program's set of that name, whose table was in UTF-8.
    cartella.Scrivi("campo.cpg", "UTF-8");
    io.ExportFileName = cartella.Percorso("campo.shp");
    ASSERT_EQ(io.Export(), 0);
    // The table is written in Windows-1252. A .cpg left from before would have the next reader
    // take its bytes for UTF-8 and fail on the accented letter.
    EXPECT_FALSE(EsisteFile(cartella.Percorso("campo.cpg")));
    ASSERT_EQ(Leggi(cartella.Percorso("campo.shp")), 0);
    EXPECT_EQ(lista.GetValue(0, 0), ValoreGeo(QString("Città")));
    EXPECT_EQ(io.Changed, "");
    // A text wider than its field is written cut, and the export says so; the next export forgets it.
    lista.DataFields.SetValue(0, "NOME", QString("Città del riso"));
    ASSERT_EQ(io.Export(), 0);
    // The field holds 12 letters, so the text is cut after Città del ri. The message ends in the
    // text as stored, which lets the user judge what was lost.
    EXPECT_TRUE(io.Changed.contains("come Città del ri)")) << io.Changed.toStdString();
    lista.DataFields.SetValue(0, "NOME", QString("Città"));
    ASSERT_EQ(io.Export(), 0);
    EXPECT_EQ(io.Changed, "");

    // In a folder that others can write, a link under one of the names is refused and its target left alone.
    const QString condivisa = cartella.Percorso("condivisa");
    ASSERT_TRUE(QDir().mkpath(condivisa));
    // Gives other users the right to create files in the folder. That is the condition under which
    // a link found there is not followed.
    QFile::setPermissions(condivisa, QFile::permissions(condivisa) | QFile::WriteOther | QFile::ExeOther);
    cartella.Scrivi("mio.txt", "mio");
    ASSERT_TRUE(QFile::link(cartella.Percorso("mio.txt"), condivisa + "/campo.cpg"));
    io.ExportFileName = condivisa + "/campo.shp";
    EXPECT_EQ(io.Export(), -1);
    EXPECT_EQ(cartella.Leggi("mio.txt"), "mio");
    // Nothing of the set is left behind, not even the .shp, whose own name was free.
    EXPECT_FALSE(EsisteFile(condivisa + "/campo.shp"));
}

// Longitude 12.001 belongs to zone 33, but the job is in zone 32 and close to its edge. The map is
// projected in the job's zone, so that it fits the points already there.
TEST_F(Shape, StoresAMapAsConstraintsInTheZoneOfTheJob)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {736000, 4987000, 0}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 32}));
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5); w.poly([quadro(12.001, 45, 0.001)]); w.record(1)")), 0);
    PoligoniShape caricati = EstraiPoligoni(lista, GrigliaDeiPuntiDelLavoro());
    // The copy loses its closing vertex, so the same square is stored once closed and once open.
    // Both must give four sides, which makes the 8 below.
    caricati.Poligoni.push_back(caricati.Poligoni[0]);
    caricati.Poligoni[1].Vertici.pop_back(); // A ring that was left open loses no corner.
    ASSERT_TRUE(SalvaComeDiscontinuita(caricati));

    const auto segmenti = ContorniDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(segmenti.size(), 8);
    EXPECT_THAT(segmenti, testing::Each(testing::Field(&SegmentoLavoro::Tipo, TipoSegmento::Vincolo)));
    // The corner falls near 736525, beside the job's point at 736000. In zone 33 its X would be
    // less than 500000, as it lies west of that zone's middle.
    EXPECT_NEAR(segmenti[0].A.Posizione.X, 736525, 5);
    EXPECT_EQ(LeggiFusoLavoro().Zona, 32);
}

// Longitude -122.4 is in zone 10, far from 32. Projecting that far out of a zone gives useless
// figures, so the whole import is refused and neither sides nor zone change.
TEST_F(Shape, AMapFromAnotherZoneLeavesTheJobAsItWas)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 4982950.4, 0}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 32}));
    utente.Risposte = {Risposta::No};
    utente.Valori = {Scrivi("w.field('ID', 'N', 5); w.poly([quadro(-122.4, 37.7, 0.01)]); w.record(1)")};
    ImportaMappePrescrizioneShape();
    EXPECT_EQ(utente.Finestre.last(),
              "Il file contiene punti lontani più di un fuso dal fuso 32: non è stato importato nulla");
    EXPECT_TRUE(ContorniDelLavoro().LeggiOAvvisa().empty());
    EXPECT_EQ(LeggiFusoLavoro().Zona, 32);
}

// Each case goes through both import commands. The message must say what the file holds, so that
// the user can tell a wrong file from an empty or a faulty one.
TEST_F(Shape, AFileWithoutPolygonsSaysWhatItHoldsAndLeavesTheJobAsItWas)
{
    AggiungiPunti({{.Nome = "1"}});
    const struct {
        const char* Corpo;
        const char* Tipo;
        const char* Messaggio;
    } casi[] = {
        {"w.point(9, 45); w.record(1)", "POINT", "Il file Shape m.shp contiene un punto e nessun poligono"},
        {"for i in range(12): w.point(9, 45 + i); w.record(i)", "POINT",
         "Il file Shape m.shp contiene 12 punti e nessun poligono"},
        {"w.line([[(9, 45), (9.1, 45.1)]]); w.record(1)\nw.null(); w.record(2)", "POLYLINE",
         "Il file Shape m.shp contiene una linea e nessun poligono"},
        {"w.null(); w.record(1)", "POLYGON", "Il file Shape m.shp non contiene alcuna forma"},
        {"pass", "POLYGON", "Il file Shape m.shp non contiene alcuna forma"},
        {"w.poly([[(9, 45), (9, 95), (9.1, 45), (9, 45)]]); w.record(1)", "POLYGON",
         "Il file Shape m.shp ha parti di poligono con coordinate che non sono gradi validi o che cadono oltre 84° N "
         "o 80° S, fuori dalla griglia UTM, e che non sono state lette: 1"},
    };
    for (const auto& caso : casi)
        for (void (*importa)() : {ImportaMappePrescrizioneShape, ImportaPoligonoShape}) {
            // Stands for a map imported earlier. A failed import must not replace it, so it is set
            // anew in each round.
            ListaPoligoniPrescrizione = {CPolig{.Nome = "prima"}};
            // Even the user's yes to emptying the job leaves it whole.
            utente.Risposte =
                importa == ImportaPoligonoShape ? std::deque{Risposta::No} : std::deque{Risposta::Si, Risposta::Si};
            utente.Valori = {Scrivi(QString("w.field('ID', 'N', 5)\n") + caso.Corpo, caso.Tipo)};
            importa();
            EXPECT_THAT(utente.Finestre.last().toStdString(), testing::StartsWith(caso.Messaggio));
            EXPECT_THAT(NomiDeiPunti(), ElementsAre("1"));
            EXPECT_TRUE(ContorniDelLavoro().LeggiOAvvisa().empty());
            // The map imported before is still the one in use.
            ASSERT_EQ(ListaPoligoniPrescrizione.size(), 1);
            EXPECT_EQ(ListaPoligoniPrescrizione[0].Nome, "prima");
        }

    EsportaPoligoniShape();
    EXPECT_EQ(utente.Finestre.last(), "Lavoro senza contorno o contorno non corretto");
}

// Emptying the job and storing the outline go together: the old points may go only when there is
// something to put in their place.
TEST_F(Shape, AnOutlineOverTheJobEmptiesItOnlyWithWhatTakesItsPlace)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 5000000}}, {.Nome = "2", .Posizione = {500010, 5000000}}});
    const auto importa = [&](const QString& file) {
        utente.Risposte = {Risposta::Si, Risposta::Si};
        utente.Valori = {file};
        // Presses OK in the dialog that opens during the import. It must be in place before the
        // call, since the call does not return while the dialog waits.
        const RisposteModali scelta{[](const Operatore& finestra) { EXPECT_TRUE(finestra.Premi("SBOK")); }};
        ImportaPoligonoShape();
    };
    // A ring of two sides makes no outline: the job keeps what it had, though the user agreed to empty it.
    importa(Scrivi("w.field('ID', 'N', 5)\nw.poly([[(5e5, 5e6), (500010, 5e6), (5e5, 5e6)]]); w.record(1)"));
    EXPECT_EQ(utente.Finestre.last(), "Il poligono ha meno di tre vertici");
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
    // The folder is remembered after an import that succeeded, and not after this one.
    EXPECT_TRUE(IniProgramma().LeggiTesto("Dir", "ImportSHP").isEmpty());

    importa(Scrivi("w.field('ID', 'N', 5)\nw.poly([quadro(600000, 5e6, 40)]); w.record(1)"));
    // The numbering starts again from 1, so these are the four corners of the new square and not
    // the old points 1 and 2 with others added.
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(ContorniDelLavoro().LeggiOAvvisa().size(), 4);
    EXPECT_EQ(IniProgramma().LeggiTesto("Dir", "ImportSHP"), CartellaDelFile(cartella.Percorso("m.shp")));
    const Risultato<QByteArray> pianta = LeggiFile(FilePlanimetria("PROVA"));
    ASSERT_TRUE(pianta);
    // The plan drawing was made again for the new outline: 600040.0 is the X of its right side,
    // 600000 + 40.
    EXPECT_TRUE(pianta->contains("600040.0"));
}

TEST_F(Shape, AShapeTypeThatIsNotReadIsRefusedOnceByName)
{
    AggiungiPunti({{.Nome = "1"}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 32}));
    utente.Risposte = {Risposta::No};
    utente.Valori = {Scrivi("w.field('ID', 'N', 5)\n"
                            "w.polyz([[(9, 45, 1), (9, 45.001, 1), (9.001, 45.001, 1), (9, 45, 1)]]); w.record(1)",
                            "POLYGONZ")};
    // Counts the windows shown so far. The first one after that is passed over, and exactly one
    // message must follow it, so the refusal is not told twice.
    const qsizetype prima = utente.Finestre.size();
    ImportaPoligonoShape();
    EXPECT_THAT(
        utente.Finestre.mid(prima + 1),
        ElementsAre("Il file Shape m.shp contiene poligoni con quota (PolygonZ), che non vengono letti: sono letti "
                    "solo punti, linee e poligoni senza quota né misura"));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1"));
    EXPECT_EQ(LeggiFusoLavoro(), FusoUTM{32});
}

TEST_F(Shape, AnOutlineComesInAsPointsAndSidesAndGoesOutAsOneRecord)
{
    AggiungiPunti({{.Nome = "7", .Posizione = {500100.01, 5000100, 0}}});
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5)\nfor i in range(2): w.poly([quadro(5e5 + i * 200, 5e6, 100)]); "
                           "w.record(i)")),
              0);
    const PoligoniShape caricati = EstraiPoligoni(lista, {});
    ASSERT_EQ(caricati.Poligoni.size(), 2u);
    // Two outlines are saved one after the other, and the second must join the first in the job,
    // not replace it.
    ASSERT_TRUE(SalvaComeContorno(caricati.Poligoni[0], caricati.Fuso));
    ASSERT_TRUE(SalvaComeContorno(caricati.Poligoni[1], caricati.Fuso));
    // A file in grid coordinates names no zone, and writes none.
    EXPECT_FALSE(IniLavoro().EsisteChiave("POS", "UTMZone"));
    EXPECT_FALSE(IniProgramma().EsisteChiave("General", "DefaultUTMZone"));
    // The corner that lies on point 7 takes its name, and the second field's points follow the first's.
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("7", "1", "2", "3", "4", "5", "6", "8"));
    QStringList lati;
    for (const SegmentoLavoro& lato : ContorniDelLavoro().LeggiOAvvisa())
        lati.append(lato.A.Nome + '-' + lato.B.Nome + char(lato.Tipo));
    // Follows the squares clockwise, each ring closing on its own first point. The letter at the
    // end is the kind of the side.
    EXPECT_THAT(lati, ElementsAre("1-2C", "2-7C", "7-3C", "3-1C", "4-5C", "5-6C", "6-8C", "8-4C"));

    // Keeps the sides of the first field alone, so that the job has one closed outline to export.
    Esigi(ContorniDelLavoro().Modifica([](std::vector<SegmentoLavoro>& segmenti) { segmenti.resize(4); }));
    Risultato<TGeoShapeList> contorno = ShapeDelContorno(std::nullopt);
    ASSERT_TRUE(contorno);
    // The writer now works on this local list, not on the fixture's. The list must outlive the
    // exports below.
    io.ShapeList = &*contorno;
    io.ExportFileName = cartella.Percorso("C.SHP");
    cartella.Scrivi("C.PRJ", PrjUTM({19, true})); // of an earlier export, which no longer holds
    ASSERT_EQ(io.Export(), 0);
    // The job has no zone, so there is no .prj to write, and the old one must go or the new set
    // would be read in zone 19 south.
    EXPECT_FALSE(EsisteFile(cartella.Percorso("C.PRJ")));
    EXPECT_EQ(EseguiPython("import shapefile, sys\nr = shapefile.Reader(sys.argv[1])\n"
                           "print(len(r), r.record(0).as_dict(), len(r.shape(0).points))",
                           {cartella.Percorso("C")}),
              "1 {'ID': 1, 'Name': 'PROVA', 'Area': 10000.0, 'Perimeter': 400.0, 'Datum': 'UTM', 'UTMZone': -1, "
              "'Info': 'KORVINE PC'} 5");

    // GDAL finds the grid in the .prj; the other files stay as they were.
    const QByteArray shp = cartella.Leggi("C.SHP");
    // Giving the job a zone changes the .prj and the table but not the coordinates, so the .shp
    // must come out with the same bytes.
    ASSERT_TRUE(ScriviPosizioneLavoro({.TipoCoordinate = "UTM", .Zona = 19, .Sud = true}));
    contorno = ShapeDelContorno(LeggiFusoLavoro());
    io.ShapeList = &*contorno;
    ASSERT_EQ(io.Export(), 0);
    EXPECT_EQ(cartella.Leggi("C.SHP"), shp);
    EXPECT_EQ(
        EseguiPython("import subprocess, sys\n"
                     "print(subprocess.check_output(['gdalsrsinfo', '-o', 'epsg', sys.argv[1]], text=True).strip())",
                     {cartella.Percorso("C.PRJ")}),
        "EPSG:32719");
    // Byte for byte what GDAL writes, at both ends of the world and on either side of Greenwich.
    QByteArray nostri;
    // The order must be that of the EPSG codes in the script, where 326 begins the codes of
    // northern zones and 327 those of southern ones.
    for (const FusoUTM fuso : {FusoUTM{1}, FusoUTM{30}, FusoUTM{31}, FusoUTM{60, true}, FusoUTM{19, true}})
        nostri += PrjUTM(fuso) + '\n';
    EXPECT_EQ(EseguiPython("import os, subprocess, sys\n"
                           "os.chdir(sys.argv[1])\n"
                           "open('p.csv', 'w').write('WKT,id\\n\"POINT(500000 5000000)\",1\\n')\n"
                           "for epsg in 32601, 32630, 32631, 32760, 32719:\n"
                           "    subprocess.check_call(['ogr2ogr', '-a_srs', f'EPSG:{epsg}', f'p{epsg}.shp', 'p.csv'])\n"
                           "    print(open(f'p{epsg}.prj').read())",
                           {cartella.Percorso("")}) +
                  '\n',
              QString::fromLatin1(nostri));
    // In a job with local coordinates a zone is meaningless, so no projection is written even when
    // a zone is passed in.
    ASSERT_TRUE(ScriviPosizioneLavoro({.TipoCoordinate = "LOC", .Zona = 19}));
    EXPECT_TRUE(ShapeDelContorno(FusoUTM{19})->Projection.isEmpty());
}

// A zone typed for another job is the grid last used, never this job's: the export asks, and the .prj and the record
// say the zone typed. A job in local coordinates goes to a shapefile in none, and not to degrees at all.
TEST_F(Shape, AJobWithoutItsOwnZoneIsExportedInTheZoneTypedAndALocalJobInNone)
{
    AggiungiPunti({{.Nome = "1", .Posizione = {300000, 5800000, 0}}});
    ASSERT_EQ(Leggi(Scrivi("w.field('ID', 'N', 5)\nw.poly([quadro(3e5, 58e5, 100)]); w.record(1)")), 0);
    ASSERT_TRUE(SalvaComeContorno(EstraiPoligoni(lista, {}).Poligoni[0], std::nullopt));
    ASSERT_TRUE(ScriviFusoPredefinito({32, false}));
    // The default zone of 32 was set just before, yet the job reports none of its own. Taking the
    // default for it would put the field in the wrong place on the globe.
    ASSERT_EQ(LeggiFusoLavoro().Zona, -1);

    const QString file = cartella.Percorso("V.SHP");
    // Returns the system GDAL finds in the .prj, or none, and the zone in the first row of the
    // table. The patterns accept the extensions in capitals or small letters.
    const auto leggi = [&] {
        return EseguiPython("import glob, subprocess, sys, dbfread\n"
                            "prj = glob.glob(sys.argv[1] + '.[pP][rR][jJ]')\n"
                            "epsg = subprocess.check_output(['gdalsrsinfo', '-o', 'epsg', prj[0]], text=True).strip() "
                            "if prj else 'none'\n"
                            "r = next(iter(dbfread.DBF(glob.glob(sys.argv[1] + '.[dD][bB][fF]')[0])))\n"
                            "print(epsg, r['UTMZone'])",
                            {cartella.Percorso("V")});
    };
    utente.Proposte.clear();
    utente.Valori = {"55s", file};
    utente.Risposte = {Risposta::Si};
    EsportaPoligoniShape();
    // The box for the zone opens empty instead of offering 32, so the user cannot accept a zone of
    // another job just by pressing Enter.
    EXPECT_EQ(utente.Proposte.value(0), "");
    EXPECT_EQ(leggi(), "EPSG:32755 55");

    ASSERT_TRUE(ScriviPosizioneLavoro({.TipoCoordinate = "LOC"}));
    // Only the file name is queued: a local job is not asked for a zone. The export goes over the
    // files of zone 55, and its .prj must be gone afterwards.
    utente.Valori = {file};
    EsportaPoligoniShape();
    EXPECT_EQ(leggi(), "none -1");
    utente.Valori = {cartella.Scrivi("V.KML", "vecchio")};
    EsportaKML();
    EXPECT_EQ(utente.Finestre.last(),
              "Il lavoro PROVA è in coordinate locali, senza fuso UTM: non si può esportare in gradi");
    // The refusal comes before the file is opened for writing, so the old one keeps its content.
    EXPECT_EQ(cartella.Leggi("V.KML"), "vecchio");
}

} // namespace
} // namespace korvine
