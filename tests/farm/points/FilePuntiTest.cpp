#include "farm/points/import/FilePunti.h"

#include "farm/points/import/TriangoliDaLinee.h"
#include "platform/Codifica.h"
#include "platform/Tentativi.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvine {
namespace {

QString Rifiuto(const auto& analizza)
{
    return Tenta(analizza).Motivo();
}

/// A grid that each call starts anew, for the cases that do not look at it.
GrigliaUTM nuova;
GrigliaUTM& Nuova()
{
    return nuova = {};
}

TEST(FilePunti, RefusesWhatIsNoPointAndNamesTheLine)
{
    const QString separatore = "ATTENZIONE: Separatore non valido";
    EXPECT_EQ(Rifiuto([] { AnalizzaTXT({"a;b", "1,2,3"}); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaKRD({}, Nuova()); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaDVW({}); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaDVW({"PT=1§2§3"}); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaDVW({"[POINTS]", "[PTFIX]", "PT=1§2§3"}); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaVGP({"[#<POINT]", "[#POINT>]"}, false, {}, Nuova()); }), separatore);
    EXPECT_EQ(Rifiuto([] { AnalizzaKRS({"a,b", "", "45,x,1"}, Nuova()); }), "Riga 3: 'x' non è un numero valido");
    EXPECT_EQ(Rifiuto([] {
                  AnalizzaKRS({"a,b", "5040850,11,1"}, Nuova());
              }),
              "Riga 2: latitudine o longitudine non valida");
    EXPECT_EQ(Rifiuto([] {
                  AnalizzaVGP({"SysFuse=32", "[#<POINT]", "2|A"}, true, {}, Nuova());
              }),
              "ATTENZIONE: Fuso non trovato");
    EXPECT_EQ(
        Rifiuto([] {
            AnalizzaVGP({"[#<POINT]", "2|A|0|0|5||a|N:1§LAT:45§LON:9", "[#POINT>]", "SysFuse=75"}, true, {}, Nuova());
        }),
        "Il fuso deve essere compreso tra 1 e 60");
}

// A code with a comma is quoted, as GIS programs write one; GDAL reads the same file whole.
TEST(FilePunti, ACodeWithACommaIsReadWholeAsGdalReadsIt)
{
    const QStringList txt = {"NUM,EST,NORD,QUOTA,CODICE", "1,674210.5,4932580,812.4,\"Pozo, norte\"",
                             "2,674290,4932575.25,,\"muro \"\"vecchio\"\"\"", "3,674300,4932640,810,B"};
    const auto punti = AnalizzaTXT(txt);
    ASSERT_EQ(punti.size(), 3u);
    EXPECT_EQ(punti[0].Punto.Descrizione, "Pozo, norte");
    EXPECT_EQ(punti[0].Punto.Quota, 812.4);
    EXPECT_EQ(punti[1].Punto.Descrizione, "muro \"vecchio\"");
    EXPECT_EQ(punti[2].Tratto, TipoSegmento::Contorno);
    CartellaDiProva cartella;
    const QString file = cartella.Scrivi("punti.csv", txt.join("\r\n").toUtf8());
    EXPECT_EQ(EseguiPython(R"(
import csv, io, subprocess, sys
out = subprocess.check_output(["ogr2ogr", "-f", "CSV", "/vsistdout/", "CSV:" + sys.argv[1]], text=True)
print("|".join(r["CODICE"] for r in csv.DictReader(io.StringIO(out))))
)",
                           {file}),
              "Pozo, norte|muro \"vecchio\"|B");

    const auto krs =
        AnalizzaKRS({"lat,lon,q,codice", "44.5,11.2,30,\"2PER\"", "44.5001,11.2,30,\"Pozo, norte\",x"}, Nuova());
    EXPECT_EQ(krs.at(0).Tratto, TipoSegmento::Contorno);
    EXPECT_EQ(krs.at(1).Punto.Descrizione, "Pozo, norte");

    // A quoted code over two lines is one point, as GDAL reads it, and the points are named as the user counts them,
    // in every reader of the kind; a quote that a file cut short never closes is refused, naming its line, where the
    // import took the rest of the line as the code.
    const auto spezzata = AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,166095,40,810,\"riga", "spezzata\"",
                                       "2,166015,-38,809,B", "3,166020,-30,809,B"});
    ASSERT_EQ(spezzata.size(), 3u);
    EXPECT_EQ(spezzata[0].Punto.Descrizione, "riga\nspezzata");
    EXPECT_EQ((std::pair{spezzata[1].Punto.Nome, spezzata[1].Punto.Posizione.Y}), (std::pair{QString("2"), -38.0}));
    EXPECT_EQ(spezzata[2].Punto.Nome, "3");
    const auto nomi = [](const std::vector<PuntoLetto>& punti) {
        QStringList nomi;
        for (const PuntoLetto& letto : punti)
            nomi.append(letto.Punto.Nome);
        return nomi;
    };
    const QStringList geografiche = {
        "lat,lon,q,q2,x,codice", "44.5,11.2,30,31,,\"due", "righe\"", "44.5001,11.2,30", "", "44.5002,11.2,30"};
    EXPECT_EQ(nomi(AnalizzaKRD(geografiche, Nuova())), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(nomi(AnalizzaKRS(geografiche, Nuova())), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(Rifiuto([] {
                  AnalizzaTXT({"N,E,N", "1,2,3,4,\"a", "b\"", "2,x,3"});
              }),
              "Riga 4: 'x' non è un numero valido");
    EXPECT_EQ(Rifiuto([] {
                  AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,166095,40,810,B", "2,166050,10,808,\"Pozo, su"});
              }),
              "Riga 3: le virgolette aperte non si chiudono");
    EXPECT_THROW(AnalizzaASCII({"1,166095,40,\"pozzo", "2,166050,10,808"}, "Num,Est,Nord,Nota", Nuova()), Errore);
}

// A decimal comma, or a comma in a text that no quotes hold, would move each value after it into the next field: a
// north of 5 m, a height of 4,932 km. The line is refused instead, while a comma at its end adds nothing.
TEST(FilePunti, ALineWithMoreFieldsThanItsFormatIsRefusedRatherThanShifted)
{
    const QString oltre = "Riga 2: %1 campi, dove il file ne ha al più %2: una virgola decimale, o una virgola in un "
                          "testo senza virgolette, sposterebbe i valori nei campi seguenti";
    const std::pair<std::function<void()>, QString> casi[]{
        {[] {
             AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,166095,5,9979532,25,812,4,B"});
         },
         oltre.arg(8).arg(6)},
        {[] {
             AnalizzaKRD({"lat,lon", "-0,0005,9,01,820,0,,2PER"}, Nuova());
         },
         oltre.arg(8).arg(6)},
        {[] {
             AnalizzaKRS({"a,b,c,d,e,f,g", "45.1,9.2,1,x,,,,muro"}, Nuova());
         },
         oltre.arg(8).arg(7)},
        {[] {
             AnalizzaASCII({"", "P1,500000,5,5000000,3,12,5"}, "Num,Est,Nord,Quota,Nota", Nuova());
         },
         oltre.arg(7).arg(5)},
        {[] {
             AnalizzaASCII({"", "P1,500000,5000000,12,muro, vecchio"}, "Num,Est,Nord,Quota,Nota", Nuova());
         },
         oltre.arg(6).arg(5)},
    };
    for (const auto& [analizza, motivo] : casi)
        EXPECT_EQ(Rifiuto(analizza), motivo);

    const auto txt = AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,166095.5,9979532.25,812.4,B,,", "2,166096,9979533"});
    ASSERT_EQ(txt.size(), 2u);
    EXPECT_EQ(txt[0].Punto.Posizione, (Punto2D{166095.5, 9979532.25}));
    const auto ascii = AnalizzaASCII({"P1,500000.5,5000000,12,\"muro, vecchio\","}, "Num,Est,Nord,Quota,Nota", Nuova());
    EXPECT_EQ(ascii.at(0).Punto.Nota, "muro, vecchio");
    EXPECT_EQ(AnalizzaASCII({"P2  500001 5000001  3 palo  alto"}, "Num Est Nord Quota Nota", Nuova()).at(0).Punto.Nota,
              "palo alto");
}

// Another program's file may begin with its first point: it is that point, not a header to pass over.
TEST(FilePunti, AFirstLineThatIsAPointIsNoHeader)
{
    const auto txt = AnalizzaTXT({"7,166095.5,9979532.25,812.4,B", "8,166096,9979533,,B"});
    ASSERT_EQ(txt.size(), 2u);
    EXPECT_EQ(txt[0].Punto.Nome, "1");
    EXPECT_EQ(txt[0].Punto.Posizione, (Punto2D{166095.5, 9979532.25}));
    EXPECT_EQ(txt[1].Punto.Nome, "2");
    const auto krs = AnalizzaKRS({"-0.0005,9.01,1,muro", "0.0005,9.02,1,muro"}, Nuova());
    ASSERT_EQ(krs.size(), 2u);
    EXPECT_EQ(krs[1].Punto.Nome, "2");
    // A header that names its columns, or holds a single number, is passed over as before.
    EXPECT_EQ(AnalizzaKRD({"45.1,lon", "45,9,1,2,,a"}, Nuova()).size(), 1u);
    EXPECT_EQ(AnalizzaTXT({"NUM,EST,NORD", "1,2,3"}).at(0).Punto.Nome, "1");
}

// A spreadsheet saves the empty rows below its table as separators alone: they hold no point, while a row with one
// value is still read, and refused for what it lacks.
TEST(FilePunti, ARowOfSeparatorsAloneIsNoPoint)
{
    EXPECT_EQ(AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,500000,5000000,12,B", ",,,,", " , ,,,,"}).size(), 1u);
    EXPECT_EQ(AnalizzaKRS({"-0.5,179.99,1,a", ",,,", ",,,,,"}, Nuova()).size(), 1u);
    EXPECT_EQ(AnalizzaASCII({"P1,500000,5000000,12,n", ",,,,"}, "Num,Est,Nord,Quota,Nota", Nuova()).size(), 1u);
    EXPECT_THROW(AnalizzaTXT({"NUM,EST,NORD,QUOTA,CODICE", "1,500000,5000000,12,B", ",,,,B"}), Errore);
    EXPECT_THROW(AnalizzaASCII({"P1,500000,5000000,12,n", ",,,,nota"}, "Num,Est,Nord,Quota,Nota", Nuova()), Errore);
}

TEST(FilePunti, TheGuidanceBlockEndsAtASectionOrWithTheFile)
{
    EXPECT_EQ(AnalizzaDVW({"A=1", "[POINTS]", "PT=1§2§3§§B", "", "PT=4§5§6"}).size(), 2u);
    EXPECT_EQ(AnalizzaDVW({"[POINTS]", "PT=1§2§3", "[DRAW_DXF]", "PT=4§5§6"}).size(), 1u);
    // All that follows the key is the value, as the job import reads it: a code with an "=" is not cut to a "B".
    EXPECT_EQ(AnalizzaDVW({"[POINTS]", "PT=1§2§3§0§B=2", "[PTFIX]"}).at(0).Punto.Descrizione, "B=2");
    EXPECT_FALSE(AnalizzaDVW({"[POINTS]", "PT=1§2§3§0§B=2", "[PTFIX]"}).at(0).Tratto);
    // A file written on a Chinese system, read in Windows-1252: its section signs and its codes are in that page. A
    // first code of a fence, "围栏", holds the byte of a section sign in Windows-1252: the file is still Chinese.
    for (const auto& [codice, atteso] : {std::pair{"\xB1\xB1\xB1\xDF", "北边"}, {"\xCE\xA7\xC0\xB8", "围栏"}}) {
        const auto punti = AnalizzaDVW({"[POINTS]",
                                        DaAnsi(QByteArray("PT=1\xA1\xEC"
                                                          "2\xA1\xEC"
                                                          "3\xA1\xEC"
                                                          "0\xA1\xEC") +
                                               codice),
                                        DaAnsi("PT=4\xA1\xEC"
                                               "5\xA1\xEC\xA1\xEC"
                                               "0\xA1\xEC"
                                               "B")});
        ASSERT_EQ(punti.size(), 2u) << atteso;
        EXPECT_EQ(punti[0].Punto.Posizione, (Punto2D{1, 2}));
        EXPECT_EQ(punti[0].Punto.Descrizione, QString::fromUtf8(atteso));
        EXPECT_EQ(punti[1].Punto.Quota, QuotaMancante);
        EXPECT_TRUE(punti[1].Tratto);
    }
}

TEST(FilePunti, AsciiColumnsFollowTheirNames)
{
    const std::pair<QString, QString> casi[] = {{"X,Num,Nord,Est,Quota,X,Nota", "z, P1,20,10,3,z,palo alto"},
                                                {"Est,Nord,Quota,X,Num,Nota", "10,20,3,,P1,palo alto"},
                                                {"Num Est Nord Quota Nota", " P1  10\t20 3 palo alto"}};
    for (const auto& [colonne, riga] : casi) {
        const PuntoImportato punto = AnalizzaASCII({"", riga}, colonne, Nuova()).at(0).Punto;
        EXPECT_EQ(Format("%s %f %f %f %s", punto.Nome, punto.Posizione.X, punto.Posizione.Y, *punto.Quota, *punto.Nota),
                  "P1 10.00 20.00 3.00 palo alto");
    }
    const PuntoImportato punto = AnalizzaASCII({"A,11.2,45.5"}, "Num,Lon,Lat,Quota,Nota", Nuova()).at(0).Punto;
    EXPECT_NEAR(punto.Posizione.X, 671878.283, 0.01);
    EXPECT_EQ(punto.Quota, QuotaMancante);
}

TEST(FilePunti, PointsInDegreesTakeTheZoneAndHemisphereOfTheFirstOnBothSidesOfTheEquator)
{
    GrigliaUTM griglia;
    const auto punti =
        AnalizzaKRD({"lat,lon", "-33.0102,-68.8501,820,0,,2PER", "-33.0019,-68.8499,824,0,,2PER"}, griglia);
    EXPECT_EQ(griglia.Zona, 19);
    EXPECT_EQ(griglia.Sud, true);
    // As pyproj gives them in EPSG:32719.
    EXPECT_NEAR(punti.at(0).Punto.Posizione.X, 514001.429, 0.001);
    EXPECT_NEAR(punti.at(0).Punto.Posizione.Y, 6347572.304, 0.001);

    // Across the equator the points keep the first one's hemisphere, as pyproj puts them in EPSG:32732 and 32632.
    griglia = {};
    const auto sud = AnalizzaKRS({"lat,lon", "-0.0005,9.01,1", "0,9.02,1", "0.0005,9.02,1"}, griglia);
    EXPECT_EQ(griglia.Sud, true);
    EXPECT_NEAR(sud.at(0).Punto.Posizione.Y, 9999944.735, 0.001);
    EXPECT_NEAR(sud.at(2).Punto.Posizione.Y, 10000055.265, 0.001);
    griglia = {};
    const auto nord = AnalizzaASCII({"1,9.01,0.0005", "2,9.02,-0.0005"}, "Num,Lon,Lat", griglia);
    EXPECT_EQ(griglia.Sud, false);
    EXPECT_NEAR(nord.at(1).Punto.Posizione.X, 502225.499, 0.001);
    EXPECT_NEAR(nord.at(1).Punto.Posizione.Y, -55.265, 0.001);

    // Beyond the grid or the world the file is refused, and the line named.
    for (const auto& [riga, motivo] : {std::pair{"2,9.01,-80.001", "oltre 84° N o 80° S, fuori dalla griglia UTM"},
                                       {"2,9.01,84.001", "oltre 84° N"},
                                       {"2,9.01,91", "Riga 2: latitudine o longitudine non valida"}}) {
        const QString rifiuto = Rifiuto([&] { AnalizzaASCII({"1,9.01,45", riga}, "Num,Lon,Lat", Nuova()); });
        EXPECT_TRUE(rifiuto.startsWith("Riga 2: ") && rifiuto.contains(QString::fromUtf8(motivo)))
            << rifiuto.toStdString();
    }
}

TEST(FilePunti, ReadsAHandheldJobRelativeToItsBaseAndBenchmark)
{
    const auto punti = AnalizzaVGP({"[#<POINT]", "1|B|100|200|10|||STATXYZ:1",
                                    "2|P|103|204|11.25||n|NAVTYPE:50Â§NSAT:9Â§RNAV:0.08Â§T:d", "2|X|1|1|1|||Zone:2",
                                    "2|Q|100|201|10|||Zone:2Â§NSAT:C", "[#POINT>]", "coda"},
                                   false, {.ImportaLocali = true, .ConCaposaldo = true, .Caposaldo = "100"}, Nuova());
    ASSERT_EQ(punti.size(), 3u);
    EXPECT_EQ(punti[0].Punto.Descrizione, "1;0;0.00;0.00");
    EXPECT_EQ(punti[1].Punto.Descrizione, "2;9;0.08;0.00");
    EXPECT_EQ(punti[1].Punto.Posizione, (Punto2D{3, 4}));
    EXPECT_EQ(punti[1].Punto.Quota, 98.75);
    EXPECT_EQ(punti[1].Tratto, TipoSegmento::Vincolo);
    EXPECT_EQ(punti[2].Punto.Nome, "Q");
    EXPECT_FALSE(punti[2].Tratto);
}

TEST(FilePunti, AHeightThatIsNotThereIsUnknownAndADamagedOneIsRefusedInEveryFormat)
{
    const auto txt = AnalizzaTXT({"P,E,N,Q,C", "x,1,1,,a", "x,2,2, ,b", "x,3,3,-0.5,c"});
    EXPECT_EQ(txt.at(0).Punto.Quota, QuotaMancante);
    EXPECT_EQ(txt.at(1).Punto.Quota, QuotaMancante);
    EXPECT_EQ(txt.at(2).Punto.Quota, -0.5);
    const auto krd = AnalizzaKRD({"LAT,LON,Q,Q2,X,C", "45,9,,,,a"}, Nuova());
    EXPECT_EQ(krd.at(0).Punto.Quota, QuotaMancante);
    EXPECT_EQ(krd.at(0).SecondaQuota, QuotaMancante);
    EXPECT_EQ(AnalizzaDVW({"[POINTS]", "P1=1§2§§0§B", "[PTFIX]"}).at(0).Punto.Quota, QuotaMancante);

    // Each reader names the line of a height that it cannot read, as the ASCII import does, rather than take it
    // for an unknown one.
    const std::pair<std::function<void()>, QString> danneggiati[]{
        {[] { AnalizzaASCII({"P,1,1,x,"}, "Num,Est,Nord,Quota,Nota", Nuova()); }, "Riga 1: 'x' non è un numero valido"},
        {[] { AnalizzaVGP({"2|A|1|1|x"}, false, {}, Nuova()); }, "Riga 1: 'x' non è un numero valido"},
        {[] {
             AnalizzaTXT({"P,E,N,Q,C", "x,1,1,2,a", "x,2,2,1O2.5,b"});
         },
         "Riga 3: '1O2.5' non è un numero valido"},
        {[] {
             AnalizzaTXT({"P,E,N,Q,C", "x,1,1,n.d.,a"});
         },
         "Riga 2: 'n.d.' non è un numero valido"},
        {[] {
             AnalizzaDVW({"[POINTS]", "P1=1§2§3§0§B", "P2=1§2§12,5§0§B", "[PTFIX]"});
         },
         "Riga 3: '12,5' non è un numero valido"},
        {[] {
             AnalizzaKRS({"LAT,LON,Q,C", "45,9,7..5,a"}, Nuova());
         },
         "Riga 2: '7..5' non è un numero valido"},
        {[] {
             AnalizzaKRD({"LAT,LON,Q,Q2,X,C", "45,9,1,l0,,a"}, Nuova());
         },
         "Riga 2: 'l0' non è un numero valido"},
    };
    for (const auto& [analizza, motivo] : danneggiati)
        EXPECT_EQ(Rifiuto(analizza), motivo);

    // A base without a height leaves the heights that count from it unknown; so does a point without one.
    const auto relativi = AnalizzaVGP({"2|A|1|1|7", "1|B|100|200|", "2|C|103|204|11", "2|D|104|204|"}, false,
                                      {.ImportaLocali = true, .ConCaposaldo = true, .Caposaldo = "100"}, Nuova());
    ASSERT_EQ(relativi.size(), 4u);
    EXPECT_EQ(relativi[0].Punto.Quota, 93);
    for (std::size_t i = 1; i < relativi.size(); ++i)
        EXPECT_EQ(relativi[i].Punto.Quota, QuotaMancante) << i;
    EXPECT_EQ(relativi[2].Punto.Posizione, (Punto2D{3, 4}));
}

TEST(FilePunti, ProjectsAHandheldJobIntoTheZoneThatItNames)
{
    // Its section signs as the handheld writes them in UTF-8, and as a file saved again in the Windows code page.
    for (const char* riga : {"2|A|||5|||LAT:45.5Â§LON:12.1Â§ELEV:5", "2|A|||5|||LAT:45.5§LON:12.1§ELEV:5"}) {
        const auto punti = AnalizzaVGP({"[#<POINT]", riga, "[#POINT>]", "SysFuse=32"}, true, {}, Nuova());
        EXPECT_NEAR(punti.at(0).Punto.Posizione.X, 742191.158, 0.01) << riga;
        EXPECT_NEAR(punti.at(0).Punto.Posizione.Y, 5043171.925, 0.01) << riga;
    }
}

TEST(FilePunti, AHandheldFieldKeepsItsQuotesAndADamagedNumberIsNeverTaken)
{
    const auto punti = AnalizzaVGP({"[#<POINT]", "2|\"A\"|1|1|5||fila \"3\"|NAVTYPE:50§RNAV:x",
                                    "2|B|1|1|5||b|NAVTYPE:5O§RNAV:0.01", "2|C|1|1|5||c|NAVTYPE:50§RNAV:0.01"},
                                   false, {}, Nuova());
    ASSERT_EQ(punti.size(), 3u);
    // The handheld does not quote: a quote is a letter of the name.
    EXPECT_EQ(punti[0].Punto.Nome, "\"A\"");
    EXPECT_EQ(punti[0].Punto.Nota, "fila \"3\"");
    // An accuracy or a fix kind that is no number leaves the class unknown, not the best one.
    EXPECT_EQ(punti[0].Punto.Descrizione, "0;0;x;0.00");
    EXPECT_EQ(punti[1].Punto.Descrizione, "0;0;0.01;0.00");
    EXPECT_EQ(punti[2].Punto.Descrizione, "1;0;0.01;0.00");

    const OpzioniVxGps locali{.ImportaLocali = true};
    for (const auto& [righe, geografiche, opzioni, motivo] :
         std::vector<std::tuple<QStringList, bool, OpzioniVxGps, QString>>{
             {{"[#<POINT]", "2|A|0|0|5||a|LAT:45§LON:9", "[#POINT>]", "SysFuse=3z"},
              true,
              {},
              "Il fuso deve essere compreso tra 1 e 60"},
             {{"[#<POINT]", "l|B|0|0|5"}, false, locali, "Riga 2: 'l' non è un numero valido"}})
        EXPECT_EQ(Rifiuto([&] { AnalizzaVGP(righe, geografiche, opzioni, Nuova()); }), motivo)
            << righe.join('\n').toStdString();
}

TEST(TriangoliDaLinee, FindsEachClosedTriangleOnce)
{
    const Punto3D a{0, 0, 1}, b{1, 0, 2}, c{1, 1, 3}, d{0, 1, 4};
    std::vector<InfoEntita> linee;
    const auto conLinea = [&](Punto3D da, Punto3D fino) {
        linee.push_back({.TipoEntita = Genere::Linea, .P1 = da, .P2 = fino});
        return CercaTriangoliDaLinee(linee).Triangoli.size();
    };
    for (const auto& [da, fino] : {std::pair(a, b), {b, c}, {d, c}, {d, a}, {b, b}, {b, a}})
        EXPECT_EQ(conLinea(da, fino), 0u);
    EXPECT_EQ(conLinea(a, c), 2u);
    EXPECT_EQ(conLinea(b, d), 4u);
    EXPECT_EQ(CercaTriangoliDaLinee(linee).Vertici, (std::vector{a, b, d, c}));
}

} // namespace
} // namespace korvine
