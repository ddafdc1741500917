// Points exchanged through KML, the handheld collector's file and the map viewer's list.
#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "cad/raster/Immagini.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/ListaVisore.h"
#include "farm/prescription/Palmare.h"
#include "farm/prescription/Scambio.h"
#include "farm/prescription/VisoreMappe.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "support/ProvaLavoro.h"

#include <QStringEncoder>

namespace korvine {
namespace {

using testing::ElementsAre;
using ScambioPunti = ProvaLavoro;

using Tracciati = std::vector<std::vector<Punto3D>>;

TEST(Kml, FindsCoordinatesHoweverTheyAreLaidOut)
{
    const Tracciati attesi{{{1, 2, 3}, {4, 5, QuotaMancante}}};
    for (const QString testo : {
             "<Placemark id='a>'><coordinates>1,2,3\t4,5</coordinates></Placemark>",
             // A blank height is unknown, after its comma too.
             "<Placemark>\n<name>A&B<C</name><coordinates >1, 2 ,3\n\n 4,5,\n</coordinates></Placemark>",
             "<kml><coordinates>7,7</coordinates><Placemark><!-- <coordinates>8,8< --><coordinates>1,2,3 4,5"
             "</coordinates></Placemark></kml>",
             // Elements go by their local name, whatever the prefix of their namespace.
             "<k:Placemark><k:name>a</k:name></k:Placemark ><coordinates>7,7</coordinates>"
             "<kml:Placemark><kml:Point><kml:coordinates>1,2,3 4,5</kml:coordinates></kml:Point></kml:Placemark>",
             // The text of the element, as any XML reader gives it: comments left out, CDATA and references in.
             "<?xml version='1.0'?><!DOCTYPE kml [<!ENTITY x '>'>]><Placemark><coordinates>1<!-- bat: 89% -->,2,3"
             "<!-- <b> -->&#10;4<![CDATA[,5]]></coordinates></Placemark><!-- end -->\n",
             "<Placemark><coordinates><![CDATA[1,2,]]>3&#x20;4&#44;5</coordinates></Placemark>",
         }) {
        const auto letti = EstraiCoordinateKML(testo);
        ASSERT_TRUE(letti) << testo.toStdString();
        EXPECT_EQ(*letti, attesi) << testo.toStdString();
    }
}

TEST(Kml, RefusesAnUnreadableCoordinateOrHeightNamingItsPlacemark)
{
    const QString primo = "<kml><Placemark><name>Vigna &amp; pozzo</name><Point><coordinates>1,2,3</coordinates>"
                          "</Point></Placemark>";
    const QString fine = "</Placemark></kml>";
    for (const auto& [placemark, dove] : {
             std::pair<QString, QString>{"<Placemark><name>Filari</name><LineString><coordinates>1,2,3 1O.5,45,3 4,5"
                                         "</coordinates></LineString>",
                                         "Segnaposto 2 (Filari): '1O.5,45,3'"},
             {"<Placemark><coordinates>9,45,1O2.5</coordinates>", "Segnaposto 2: '9,45,1O2.5'"},
             // A height of decimal comma, a latitude left out, a tuple of one number.
             {"<Placemark><name><![CDATA[Capezzagna <nord>]]></name><coordinates>9,45,12,5</coordinates>",
              "Segnaposto 2 (Capezzagna <nord>): '9,45,12,5'"},
             {"<Placemark><coordinates>9,45 9,,3</coordinates>", "Segnaposto 2: '9,,3'"},
             {"<Placemark><coordinates>9,45 10</coordinates>", "Segnaposto 2: '10'"},
             {"<Placemark><gx:Track><gx:coord>9 45 3</gx:coord><gx:coord>x y</gx:coord></gx:Track>",
              "Segnaposto 2: 'x y'"},
             // A reference is a letter, never markup.
             {"<Placemark><coordinates>&lt;6,7</coordinates>", "Segnaposto 2: '<6,7'"},
             // The name of the placemark that holds the tuple, not that of one before it.
             {"<Placemark><name>a</name></Placemark><Placemark><coordinates>9,45,z</coordinates>",
              "Segnaposto 3: '9,45,z'"},
         }) {
        const auto letti = EstraiCoordinateKML(primo + placemark + fine, "campo.kml");
        EXPECT_EQ(letti.Motivo(), "Il file KML campo.kml contiene una coordinata illeggibile: non è stato importato "
                                  "nulla\n" +
                                      dove + " non è un numero valido")
            << placemark.toStdString();
    }
    // A comma after the height ends its tuple; a blank height is unknown.
    const auto letti = EstraiCoordinateKML(primo + "<Placemark><coordinates>9,45,0, 10,46,</coordinates>" + fine);
    ASSERT_TRUE(letti);
    EXPECT_EQ(*letti, (Tracciati{{{1, 2, 3}}, {{9, 45, 0}, {10, 46, QuotaMancante}}}));
}

TEST(Kml, ReadsThePositionsOfTracksAsLinesAndRefusesAFileCutShort)
{
    // As phones and globe viewers write them: a time, then a position, for each point of each track.
    const QString tracce = "<kml><Placemark><gx:MultiTrack><gx:Track><when>2026-05-01T06:00:00Z</when>"
                           "<when>2026-05-01T06:00:05Z</when><gx:coord>1 2 3</gx:coord><gx:coord>4 5 6</gx:coord>"
                           "</gx:Track><gx:Track><when>t</when><gx:coord> 7  8 </gx:coord>"
                           "</gx:Track></gx:MultiTrack></Placemark><Placemark><gx:Track><gx:coord>9 10 11</gx:coord>"
                           "<gx:coord>12 13";
    const QString fine = " 14</gx:coord></gx:Track></Placemark></kml>";
    const auto intero = EstraiCoordinateKML(tracce + fine);
    ASSERT_TRUE(intero);
    EXPECT_EQ(*intero, (Tracciati{{{1, 2, 3}, {4, 5, 6}}, {{7, 8, QuotaMancante}}, {{9, 10, 11}, {12, 13, 14}}}));
    // Cut anywhere, inside a tag, a comment or a CDATA section too, the file has lost what came after.
    for (const QString& troncato : {tracce, tracce + fine.chopped(1), tracce + fine.chopped(6), QString("<kml><!-- a"),
                                    QString("<kml><a><![CDATA[ x ]]</a></kml>"), QString("<kml a='>"), QString("a")})
        EXPECT_EQ(EstraiCoordinateKML(troncato, "giro.kml").Motivo(),
                  "Il file KML giro.kml è incompleto: non è stato importato nulla")
            << troncato.toStdString();
}

TEST_F(ScambioPunti, KmlTracksAndKmzFilesComeInWhole)
{
    // A walk across the 180th meridian, south of the equator, packed with a picture as globe viewers pack it, and a
    // layer whose name holds a soft hyphen.
    EseguiPython(R"(import sys, zipfile
passi = ''.join(f'<when>t{i}</when>' for i in range(18)) + ''.join(
    f'<gx:coord>{179.9991 + i * 0.0001 if i < 9 else -180 + (i - 9) * 0.0001} -17.8 {i}</gx:coord>' for i in range(18))
kml = f'<kml><Document><Placemark><gx:Track>{passi}</gx:Track></Placemark></Document></kml>'
with zipfile.ZipFile(sys.argv[1] + '/giro.kmz', 'w') as kmz:
    kmz.writestr('files/foto.png', b'png'); kmz.writestr('doc.kml', kml)
    kmz.writestr('layers/Livello\u00ad1.kml', '<kml><Placemark><coordinates>-179.9,-17.8</coordinates></Placemark></kml>')
with zipfile.ZipFile(sys.argv[1] + '/vuoto.kmz', 'w') as kmz: kmz.writestr('foto.png', b'png'))",
                 {cartella.Percorso()});
    ImportaFileKML(cartella.Percorso("giro.kmz"));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 19);
    for (std::size_t i = 1; i < 18; ++i)
        EXPECT_NEAR(CalcolaDistanza(punti[i - 1].XY(), punti[i].XY()), 10.6, 0.1) << i;
    EXPECT_EQ(punti[17].Posizione.Z, 17);
    EXPECT_EQ(std::ranges::size(Database.ListaEntita), 17);

    utente.Finestre.clear();
    ImportaFileKML(cartella.Percorso("vuoto.kmz"));
    EXPECT_THAT(utente.Finestre,
                ElementsAre("Il file KMZ " + cartella.Percorso("vuoto.kmz") + " non contiene alcun file KML"));
    ImportaFileKML(cartella.Scrivi("rotto.kmz", "PK\x03\x04 cut short"));
    ASSERT_EQ(utente.Finestre.size(), 2);
    EXPECT_THAT(utente.Finestre[1].toStdString(), testing::StartsWith("Il file KMZ "));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().size(), 19);
}

TEST_F(ScambioPunti, AHeightFromTheGroundIsUnknownAndSaidToBe)
{
    // A MultiGeometry whose point counts from the ground and whose ring counts from the sea, then a track whose mode
    // says that its heights count from the sea floor, then a multitrack whose mode serves the track that names none;
    // the mode of one geometry does not pass to the next. A line that names clampToGround, as drawn on a globe viewer,
    // has heights of 0 that lie on the ground, not at the sea.
    EseguiPython(R"(import sys, zipfile
kml = '''<kml xmlns:gx="http://www.google.com/kml/ext/2.2"><Document><Folder><Placemark><MultiGeometry>
<Point><altitudeMode>relativeToGround</altitudeMode><coordinates>9.001,45.001,2</coordinates></Point>
<Polygon><altitudeMode> absolute </altitudeMode><outerBoundaryIs><LinearRing><coordinates>9,45,120 9.002,45,121
9.002,45.002,122 9,45,120</coordinates></LinearRing></outerBoundaryIs></Polygon>
<Point><coordinates>9.003,45.003,130</coordinates></Point>
<LineString><altitudeMode>clampToGround</altitudeMode><coordinates>9.0031,45.003,0 9.0032,45.003,0</coordinates>
</LineString></MultiGeometry></Placemark>
<Placemark><gx:Track><gx:altitudeMode>clampToSeaFloor</gx:altitudeMode><when>t</when><gx:coord>9.004 45.004 -3</gx:coord>
</gx:Track></Placemark><Placemark><gx:MultiTrack><altitudeMode>relativeToGround</altitudeMode>
<gx:Track><altitudeMode>absolute</altitudeMode><when>t</when><gx:coord>9.005 45.005 140</gx:coord></gx:Track>
<gx:Track><when>t</when><gx:coord>9.006 45.006 4</gx:coord></gx:Track></gx:MultiTrack></Placemark>
</Folder></Document></kml>'''
with zipfile.ZipFile(sys.argv[1] + '/quote.kmz', 'w') as kmz: kmz.writestr('files/campo.kml', kml))",
                 {cartella.Percorso()});
    ImportaFileKML(cartella.Percorso("quote.kmz"));
    std::vector<double> quote;
    for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
        quote.push_back(punto.Posizione.Z);
    EXPECT_THAT(quote, ElementsAre(QuotaMancante, 120, 121, 122, 130, QuotaMancante, QuotaMancante, QuotaMancante, 140,
                                   QuotaMancante));
    ASSERT_EQ(utente.Finestre.size(), 1);
    EXPECT_THAT(utente.Finestre[0].toStdString(),
                testing::StartsWith("5 quote del file quote.kmz si contano dal suolo"));
}

TEST_F(ScambioPunti, AFlightLogWithCommentsComesInAsGdalReadsItAndOneCutShortLeavesTheJobAlone)
{
    // A drone's log: a comment between the positions, and one inside a number.
    EseguiPython(R"(import sys, zipfile, subprocess
c = ''.join(f'{9 + i * 1e-5:.7f},45.{i:05d},{100 + i % 7} <!-- bat: {99 - i % 90}% -->\n' for i in range(1329))
kml = f'<?xml version="1.0"?><kml><Document><Placemark><LineString><coordinates>{c}9.0<!-- x -->2,45.1' \
      '</coordinates></LineString></Placemark></Document></kml>\n'
open(sys.argv[1] + '/volo.kml', 'w').write(kml)
open(sys.argv[1] + '/tronco.kml', 'w').write(kml[:len(kml) // 2])
with zipfile.ZipFile(sys.argv[1] + '/tronco.kmz', 'w') as kmz:
    kmz.writestr('doc.kml', kml); kmz.writestr('layers/b.kml', kml[:-20])
out = subprocess.check_output(['ogrinfo', '-al', '-q', sys.argv[1] + '/volo.kml'], text=True)
linea = out[out.index('LINESTRING'):]
open(sys.argv[1] + '/gdal.txt', 'w').write(str(linea[:linea.index(')')].count(',') + 1)))",
                 {cartella.Percorso()});
    ImportaFileKML(cartella.Percorso("volo.kml"));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(QString::number(punti.size()), QString(*LeggiFile(cartella.Percorso("gdal.txt"))));
    ASSERT_EQ(punti.size(), 1330);
    EXPECT_EQ(punti[1328].Posizione.Z, 100 + 1328 % 7);
    const auto ultimo = ConvertiUTMInGradi(punti[1329].XY(), LeggiFusoLavoro());
    EXPECT_NEAR(ultimo.X, 9.02, 1e-8);

    const qsizetype entita = std::ranges::size(Database.ListaEntita);
    for (const auto& [file, motivo] :
         {std::pair{cartella.Percorso("tronco.kml"), "Il file KML " + cartella.Percorso("tronco.kml")},
          {cartella.Percorso("tronco.kmz"),
           "Il file KML layers/b.kml del file KMZ " + cartella.Percorso("tronco.kmz")}}) {
        utente.Finestre.clear();
        ImportaFileKML(file);
        EXPECT_THAT(utente.Finestre, ElementsAre(motivo + " è incompleto: non è stato importato nulla"));
    }
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().size(), 1330);
    EXPECT_EQ(std::ranges::size(Database.ListaEntita), entita);
}

/// A line of this process's /proc status, such as "VmHWM:", in bytes.
qint64 Memoria(const QByteArray& voce)
{
    QFile stato("/proc/self/status");
    EXPECT_TRUE(stato.open(QIODevice::ReadOnly));
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(voce))
            return riga.mid(voce.size()).trimmed().split(' ').value(0).toLongLong() << 10;
    return 0;
}

TEST_F(ScambioPunti, ALargeKmlIsScannedWithoutACopyOfTheWhole)
{
    // Blanks between the elements, as a writer that indents leaves them. The text of the whole beside its bytes would
    // take twice as much again; UTF-16, in either order of bytes, is that text already.
    constexpr qint64 spazi = qint64{64} << 20;
    const QString kml =
        "<kml><Placemark><coordinates>9,45 9.001,45 " + QString(spazi, u' ') + "</coordinates></Placemark></kml>";
    for (const QByteArray& byte :
         {"\xEF\xBB\xBF" + kml.toUtf8(), InUtf16(kml), "\xFE\xFF" + QStringEncoder(QStringEncoder::Utf16BE)(kml)}) {
        const QString file = cartella.Scrivi("largo.kml", byte);
        QFile picco("/proc/self/clear_refs");
        ASSERT_TRUE(picco.open(QIODevice::WriteOnly) && picco.write("5") == 1);
        picco.close();
        const qint64 prima = Memoria("VmRSS:");
        utente.Risposte = {Risposta::Si};
        ImportaFileKML(file);
        EXPECT_EQ(NomiDeiPunti().size(), 2);
        EXPECT_LT(Memoria("VmHWM:") - prima, byte.size() * 5 / 4) << byte.first(2).toHex().toStdString();
    }
}

TEST_F(ScambioPunti, KmlAcrossAZoneBorderStaysInOneZone)
{
    const QString file =
        cartella.Scrivi("a.kml", "<Placemark><coordinates>11.999,45 12.001,45</coordinates></Placemark>");
    ImportaFileKML(file);
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
    EXPECT_NEAR(CalcolaDistanza(punti[0].XY(), punti[1].XY()), 157.7, 0.05);
    EXPECT_EQ(LeggiFusoLavoro().Zona, 32);
    EXPECT_EQ(std::ranges::size(Database.ListaEntita), 1);

    ImportaFileKML(cartella.Scrivi("vuoto.kml", "<kml/>"));
    utente.Risposte = {Risposta::No};
    ImportaFileKML(cartella.Scrivi("b.kml", "<Placemark><coordinates>12.001,45</coordinates></Placemark>"));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa().at(2).Posizione, punti[1].Posizione);
}

TEST_F(ScambioPunti, TheVertexThatClosesARingIsNoPointOfItsOwn)
{
    // A field's ring, closed as KML asks, beside a track that passes its start again and a line of two.
    ImportaFileKML(cartella.Scrivi(
        "campo.kml", "<kml><Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>9.5,45.2,10 9.502,45.2,11 "
                     "9.502,45.201,12 9.5,45.201,13 9.5,45.2,10</coordinates></LinearRing></outerBoundaryIs></Polygon>"
                     "</Placemark><Placemark><coordinates>9.51,45.2 9.51,45.21</coordinates></Placemark></kml>"));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_THAT(NomiDeiPunti(), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(punti[3].Posizione.Z, 13);
    EXPECT_NEAR(punti[4].Posizione.X - punti[0].Posizione.X, 786, 1);
    // The ring is still drawn closed.
    EXPECT_EQ(std::ranges::size(Database.ListaEntita), 5);
}

TEST_F(ScambioPunti, KmlFarFromTheZoneOrBeyondTheGridIsRefusedWhole)
{
    const QString lontano = "Il file contiene punti lontani più di un fuso dal fuso 32: non è stato importato nulla";
    // A job in Italy keeps its points, and a file from California would land thousands of kilometres away.
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 4982950.4, 0}}});
    ASSERT_TRUE(ScriviPosizioneLavoro({.Zona = 32}));
    utente.Risposte = {Risposta::No, Risposta::Si};
    ImportaFileKML(cartella.Scrivi("a.kml", "<Placemark><coordinates>-122.4,37.7</coordinates></Placemark>"));
    EXPECT_EQ(utente.Finestre.last(), lontano);
    // Emptied first, the job takes the zone of the first point, which the others must then keep to.
    ImportaFileKML(cartella.Scrivi("b.kml", "<Placemark><coordinates>9,45 13.5,45 20,45</coordinates></Placemark>"));
    EXPECT_EQ(utente.Finestre.last(), lontano);
    // A pole beyond the grid or a latitude beyond the world is refused with it, never left out.
    for (const auto& [coordinate, motivo] : {std::pair{"9,45 9,84.01", "oltre 84° N o 80° S"},
                                             {"9,-80.01 9,45", "oltre 84° N o 80° S"},
                                             {"9,45 9,91", "latitudine o longitudine non valida"}}) {
        utente.Risposte = {Risposta::No};
        ImportaFileKML(cartella.Scrivi("c.kml", QByteArray("<Placemark><coordinates>") + coordinate +
                                                    "</coordinates></Placemark>"));
        EXPECT_TRUE(utente.Finestre.last().contains(QString::fromUtf8(motivo))) << utente.Finestre.last().toStdString();
    }
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1"));
    EXPECT_TRUE(Database.ListaEntita.Vuoto());
}

TEST_F(ScambioPunti, KmlReachesAsFarEastOfTheZoneAxisAsWest)
{
    // Nine degrees either side of zone 32's axis lie on its neighbours' far borders; a breath beyond is refused.
    ImportaFileKML(cartella.Scrivi("a.kml", "<Placemark><coordinates>9,45 18,45 0,45</coordinates></Placemark>"));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(LeggiFusoLavoro().Zona, 32);
    for (const char* coordinate : {"9,45 18.001,45", "9,45 -0.001,45"}) {
        utente.Risposte = {Risposta::Si};
        ImportaFileKML(cartella.Scrivi("b.kml", QByteArray("<Placemark><coordinates>") + coordinate +
                                                    "</coordinates></Placemark>"));
        EXPECT_TRUE(utente.Finestre.last().contains("lontani più di un fuso")) << coordinate;
        EXPECT_EQ(NomiDeiPunti().size(), 3);
    }
}

TEST_F(ScambioPunti, KmlIsReadByGdalAndTakesWhatGdalWrites)
{
    const std::vector<PuntoLavoro> punti{{.Nome = "<è>", .Posizione = {500000, 4982950.4, 7}},
                                         {.Nome = "2", .Posizione = {500100, 4983000, 8}}};
    cartella.Scrivi("a.kml", ComponiKML(punti, {32}, "A&B"));
    EseguiPython(R"(import json, os, subprocess, sys
os.chdir(sys.argv[1])
linea, punto, _ = json.loads(subprocess.check_output('ogr2ogr -f GeoJSON /vsistdout/ a.kml'.split()))['features']
assert (linea['properties']['Name'], punto['properties']['Name']) == ('A&B', '<è>')
x, y, z = punto['geometry']['coordinates']
assert abs(x - 9) < 1e-8 and abs(y - 45) < 1e-8 and z == 7
for formato in 'KML', 'LIBKML': subprocess.check_call(['ogr2ogr', '-f', formato, formato + '.kml', 'a.kml'])
subprocess.check_call(['ogr2ogr', '-f', 'LIBKML', 'LIBKML.kmz', 'a.kml']))",
                 {cartella.Percorso()});
    utente.Risposte = {Risposta::Si, Risposta::Si};
    // GDAL's KMZ keeps its placemarks in a KML of each layer, which its doc.kml links to.
    for (const char* nome : {"KML.kml", "LIBKML.kml", "LIBKML.kmz"}) {
        ImportaFileKML(cartella.Percorso(nome));
        const auto letti = PuntiDelLavoro().LeggiOAvvisa();
        ASSERT_EQ(letti.size(), 4);
        EXPECT_LT(CalcolaDistanza(letti[3].XY(), punti[1].XY()), 0.002);
    }
    EXPECT_TRUE(utente.Risposte.empty()) << "a file was not read far enough to ask";
}

TEST_F(ScambioPunti, AFieldSouthOfTheEquatorKeepsItsLatitudeBothWays)
{
    ImportaFileKML(cartella.Scrivi("sud.kml", "<Placemark><coordinates>18.4,-33.9</coordinates></Placemark>"));
    const auto punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 1);
    // To the millimetre that the job stores, from pyproj's 259583.2217, 6245888.0454.
    EXPECT_LT(CalcolaDistanza(punti[0].XY(), {259583.2217, 6245888.0454}), 0.0007);
    const FusoUTM fuso = LeggiFusoLavoro();
    EXPECT_EQ(fuso, (FusoUTM{34, true}));

    // The file gave no height: none is written, and none read back.
    EXPECT_EQ(punti[0].Posizione.Z, QuotaMancante);
    const QString scritto = ComponiKML(punti, fuso, std::nullopt);
    EXPECT_FALSE(scritto.contains("999999")) << scritto.toStdString();
    const auto tornati = *EstraiCoordinateKML(scritto);
    ASSERT_EQ(tornati.size(), 1);
    EXPECT_NEAR(tornati[0][0].X, 18.4, 1e-8);
    EXPECT_NEAR(tornati[0][0].Y, -33.9, 1e-8);
    EXPECT_EQ(tornati[0][0].Z, QuotaMancante);

    const ListaVisore lista(punti, fuso);
    const QStringList campi = lista.Righe[0].split(u';');
    EXPECT_NEAR(campi[1].toDouble(), -33.9, 1e-7);
    EXPECT_NEAR(campi[2].toDouble(), 18.4, 1e-7);
    const auto nuovi = lista.Rileggi({lista.Righe[0], "2;-33.9;18.401;0"});
    ASSERT_TRUE(nuovi);
    EXPECT_NEAR(nuovi->at(1).Posizione.Y, 6245888.045, 5);
    // North of the equator a point stays in the southern grid, as pyproj puts it; beyond the world it is refused.
    const auto oltre = lista.Rileggi({"3;0.001;18.4;0"});
    ASSERT_TRUE(oltre);
    EXPECT_LT(CalcolaDistanza(oltre->at(0).Posizione.XY(), {210585.0814, 10000110.6447}), 0.001);
    EXPECT_FALSE(lista.Rileggi({"3;91;18.4;0"}));

    // An earlier version stored no hemisphere: the file's first point decides, and the job then keeps it.
    cartella.Scrivi("Data/PROVA.kri", "[POS]\nUTMZone=34\n");
    utente.Risposte = {Risposta::No};
    ImportaFileKML(cartella.Scrivi("sud2.kml", "<Placemark><coordinates>18.401,-33.9</coordinates></Placemark>"));
    EXPECT_NEAR(PuntiDelLavoro().LeggiOAvvisa().at(1).Posizione.Y, 6245888.045, 5);
    EXPECT_EQ(LeggiFusoLavoro(), (FusoUTM{34, true}));
}

TEST_F(ScambioPunti, AZoneOutsideOneToSixtyIsAskedAgainAndCancellingKeepsTheOldFile)
{
    const QString fuori = "Il fuso deve essere compreso tra 1 e 60";
    AggiungiPunti({{.Nome = "1", .Posizione = {500000, 4982950.4, 0}}});
    // A job file that names zone 75 names none, and neither does the default.
    cartella.Scrivi("Data/PROVA.kri", "[POS]\nUTMZone=75\n");
    IniProgramma().ScriviIntero("General", "DefaultUTMZone", 0);
    EXPECT_EQ(LeggiFusoLavoro().Zona, -1);
    EXPECT_EQ(FusoPredefinito().Zona, -1);

    utente.Valori = {cartella.Scrivi("a.kml", "vecchio"), "trenta", "75", std::nullopt};
    EsportaKML();
    EXPECT_EQ(cartella.Leggi("a.kml"), "vecchio");
    EXPECT_EQ(utente.Finestre, QStringList({fuori, fuori}));
    EXPECT_EQ(utente.Proposte, QStringList({"", "trenta", "75"}));
    EXPECT_FALSE(IniProgramma().EsisteChiave("GoogleMap", "Fuso"));

    // A minus sign is a slip; the answer is kept for the next export.
    utente.Valori = {cartella.Percorso("a.kml"), "61", "-32"};
    utente.Risposte = {Risposta::No};
    EsportaKML();
    // pyproj gives 9, 44.9999999979606.
    EXPECT_TRUE(cartella.Leggi("a.kml").contains("<coordinates>9,44.999999998007,0</coordinates>"));
    EXPECT_EQ(IniProgramma().LeggiTesto("GoogleMap", "Fuso"), "32");

    // Another job without a zone of its own is not offered this one's: a plain Enter would file it in zone 32.
    UsaNuovoLavoro("VICTORIA");
    AggiungiPunti({{.Nome = "1", .Posizione = {320000, 5810000, 0}}});
    utente.Proposte.clear();
    utente.Valori = {cartella.Percorso("v.kml"), "55S"};
    utente.Risposte = {Risposta::Si, Risposta::No};
    EsportaKML();
    // pyproj gives 144.95437760235342, -37.83968823875513.
    ASSERT_TRUE(cartella.Leggi("v.kml").contains("<coordinates>144.954377602353,-37.8396882387981,"));
    EXPECT_EQ(utente.Proposte, QStringList({""}));
    ASSERT_TRUE(ImpostaLavoroCorrente("PROVA"));
    utente.Proposte.clear();
    utente.Valori = {cartella.Percorso("a.kml"), std::nullopt};
    EsportaKML();
    EXPECT_EQ(utente.Proposte, QStringList({""}));
    ASSERT_TRUE(ImpostaLavoroCorrente("VICTORIA"));
    utente.Proposte.clear();
    utente.Valori = {cartella.Percorso("v.kml"), std::nullopt};
    EsportaKML();
    EXPECT_EQ(utente.Proposte, QStringList({"55S"}));
}

TEST_F(ScambioPunti, HandheldPointsFollowTheHighestNumber)
{
    AggiungiPunti({{.Nome = "7"}, {.Nome = "A"}});
    utente.Risposte = {Risposta::No};
    ImportaPuntiPalmareASCII(cartella.Scrivi(
        "p.txt", "n;tipo\na;1;500000.5;5000000.25;\nb;01;1;2;3\n\"c; quoted\";1;674210.5;4932580;812.4"));
    ASSERT_THAT(NomiDeiPunti(), ElementsAre("7", "A", "8", "9"));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa()[2].Posizione, (Punto3D{500000.5, 5000000.25, QuotaMancante}));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa()[3].Posizione, (Punto3D{674210.5, 4932580, 812.4}));
}

// Five points of which a line is cut short or written with decimal commas: the import names that line and adds none.
TEST_F(ScambioPunti, AHandheldLineThatCannotBeReadIsNamedAndNothingComesIn)
{
    AggiungiPunti({{.Nome = "7"}});
    const QString buone = "1;1;674210.5;4932580;812.4\n2;1;674290;4932575.25;811\n3;1;674300;4932640;\n";
    const std::pair<const char*, const char*> casi[] = {
        {"4;1;674205,5;4932650;810\n5;1;674250;4932610;809", "Riga 4: '674205,5' non è un numero valido"},
        {"4;1;674205.5;4932650;812,40\n5;1;674250;4932610;809", "Riga 4: '812,40' non è un numero valido"},
        {"4;1;674205.5;4932650;810\n5;1;6742", "Riga 5: mancano le coordinate"},
        {"4;1;674205.5;;810\n", "Riga 4: '' non è un numero valido"},
        {"\"4;\n nord\";1;674205.5;4932650;810\n\"5;1;674250;4932610;809",
         "Riga 6: le virgolette aperte non si chiudono"},
    };
    for (const auto& [resto, motivo] : casi) {
        utente.Finestre.clear();
        ImportaPuntiPalmareASCII(cartella.Scrivi("zeno.txt", (buone + resto).toUtf8()));
        ASSERT_EQ(utente.Finestre.size(), 1u) << resto;
        EXPECT_EQ(utente.Finestre[0], QString("zeno.txt\n") + motivo);
        EXPECT_THAT(NomiDeiPunti(), ElementsAre("7"));
    }
}

TEST_F(ScambioPunti, HandheldPointsThatReplaceTheJobsTakeItsOutlineAlong)
{
    AggiungiPunti({{.Nome = "1"}, {.Nome = "2", .Posizione = {9, 0}}});
    Esigi(ContorniDelLavoro().Aggiungi(SegmentoLavoro{{"1"}, {"2", {9, 0}}}));
    Esigi(TriangoliDelLavoro().Aggiungi(TriangoloLavoro{.CampoQuota = "QUOTA1"}));
    Esigi(ModificaSchedaLavoro("PROVA", [](SchedaLavoro& scheda) { scheda.Perimetro = "18"; }));
    utente.Risposte = {Risposta::Si};
    ImportaPuntiPalmareASCII(cartella.Scrivi("p.txt", "a;1;500000;5000000;\nb;1;500009;5000000;"));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "2"));
    EXPECT_TRUE(ContorniDelLavoro().LeggiOAvvisa().empty());
    EXPECT_TRUE(TriangoliDelLavoro().LeggiOAvvisa().empty());
    EXPECT_EQ(LeggiSchedaLavoro()->Perimetro, "0");
}

TEST(ListaVisore, AnUnchangedLineKeepsItsWholeRecord)
{
    const ListaVisore lista({{.Nome = "P1", .Posizione = {950000, 4982950.4, QuotaMancante}, .Tempo = "12:00"},
                             {.Nome = "1", .Descrizione = "palo", .Posizione = {500000, 4982950.4, 5}}},
                            {32});
    EXPECT_TRUE(lista.Righe[0].startsWith("2;") && lista.Righe[0].endsWith(";0.000"));

    const auto punti = lista.Rileggi({lista.Righe[0] + "00", "", "1;45;9;6", "3;45.1;9;0"});
    ASSERT_EQ(punti->size(), 3);
    EXPECT_EQ(punti->at(0), lista.Punti[0]);
    EXPECT_EQ(punti->at(1).Descrizione, "palo");
    EXPECT_EQ(punti->at(1).Posizione.Z, 6);
    EXPECT_EQ(punti->at(2).Descrizione, "");
    EXPECT_FALSE(lista.Rileggi({"errore del servizio"}));
}

TEST_F(ScambioPunti, TheViewersPictureReplacesTheOthersOnlyOnceItHasLoaded)
{
    const FileIni risposte(cartella.Scrivi("FIni.ini", "[Immagine]\nFinWidth=1000\nFinHeight=800\nTopLeftLat=45.01\n"
                                                       "TopLeftLon=9\nRightBottomLat=45\nRightBottomLon=9.02\n"
                                                       "NomeImmagine=" +
                                                           cartella.Percorso("mappa.png").toUtf8()));
    ImmaginiDisegno.resize(2);
    EXPECT_FALSE(PosaImmagineMappa(risposte, {32}));
    EXPECT_EQ(ImmaginiDisegno.size(), 2);

    QImage mappa(1000, 800, QImage::Format_RGB32);
    mappa.fill(Qt::green);
    mappa.save(cartella.Percorso("mappa.png"));
    EXPECT_FALSE(PosaImmagineMappa(
        FileIni(cartella.Scrivi("vuoto.ini", "[Immagine]\nNomeImmagine=" + cartella.Percorso("mappa.png").toUtf8())),
        {32}));
    // A latitude with a decimal comma, or beyond the pole, places nothing.
    for (const char* errata : {"TopLeftLat=45,01", "TopLeftLat=145.01"}) {
        const FileIni storta(cartella.Scrivi("storta.ini", "[Immagine]\nFinWidth=1000\nFinHeight=800\n" +
                                                               QByteArray(errata) +
                                                               "\nTopLeftLon=9\nRightBottomLat=45\n"
                                                               "RightBottomLon=9.02\nNomeImmagine=" +
                                                               cartella.Percorso("mappa.png").toUtf8()));
        EXPECT_FALSE(PosaImmagineMappa(storta, {32})) << errata;
    }
    ASSERT_TRUE(PosaImmagineMappa(risposte, {32}));
    AggiungiPunti({{.Nome = "1", .Posizione = {500100, 4983000, 0}}});
    DisegnaPlanimetria(); // It starts a new drawing, which must keep the picture.
    ASSERT_EQ(ImmaginiDisegno.size(), 1);
    EXPECT_LT(CalcolaDistanza(ImmaginiDisegno[0].Origine, {500000, 4982950.4}), 0.005);
    EXPECT_NEAR(ImmaginiDisegno[0].Scala.X, 1.4824, 0.00005);
}

TEST(ListaVisore, ALineWhoseNumberOrHeightIsNoneIsRefusedNamingIt)
{
    const ListaVisore lista({{.Nome = "1", .Posizione = {500000, 4982950.4, 5}}}, {32});
    for (const auto& [riga, motivo] :
         std::vector<std::pair<QString, QString>>{{"x;45;9;0", "Riga 2: 'x' non è un numero valido"},
                                                  {";45;9;0", "Riga 2: '' non è un numero valido"},
                                                  {"2;45;9;12,5", "Riga 2: '12,5' non è un numero valido"}}) {
        const auto punti = lista.Rileggi({lista.Righe[0], riga});
        ASSERT_FALSE(punti) << riga.toStdString();
        EXPECT_EQ(punti.Motivo(), motivo);
    }
}

} // namespace
} // namespace korvine
