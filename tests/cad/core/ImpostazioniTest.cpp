/*
 * Writes settings files, has the program read them and checks the global settings that result,
 * then the features that depend on them: folders, recent files, typed points, coordinate formats,
 * angles and pixels. A bad value gives way to its default without stopping the rest of the file.
 * Typed points pass through the coordinate order, the UCS and the default height, so those tests
 * load all three before they parse anything.
 */
#include "cad/core/Impostazioni.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Programma.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "geometry/Ellisse.h"
#include "support/ProvaDisegno.h"

namespace korvine {

namespace {

class ImpostazioniTest : public ProvaDisegno {
protected:
    // Replaces the whole CAD.INI, so a key left out of a later call goes back to its default and
    // nothing carries over from the call before. Both readers must run: the first also brings in
    // the recent files, the second the drawing's settings.
    void Carica(const QByteArray& ini)
    {
        cartella.Scrivi("CAD.INI", ini);
        LeggiImpostazioniStrumenti();
        LeggiImpostazioniCAD();
    }
};

} // namespace

TEST_F(ImpostazioniTest, BadValuesTakeTheirDefaultsAndTheDrawingStillStarts)
{
    // Put in beforehand to show that reading the settings begins an empty drawing.
    Database.ListaEntita.Aggiungi({});
    Carica(
        "\xff\x01garbage\n[PUNTO]\nScala=tre\n[ucs]\nxScala=0\nyScala=2\n[TRATTEGGIO]\nLimite=500\n[COORDINATE]\nPrecisione=2\n"
        "[OSNAP]\nDimPointer=300\nLastOsnap=1,0,1, 1,01\n[ZOOM]\nIncremento=nan\n[SFONDO]\nColore=$FFFFFF\n[GRIG");

    EXPECT_EQ(Impostazioni.DimensionePunto, -1);
    EXPECT_EQ(Impostazioni.FattoreZoom, 2);
    // Keys are judged one by one: the zero scale on x becomes 1 while the 2 on y, in the same
    // section, is kept.
    EXPECT_EQ(Impostazioni.UcsParametri.Scala, (Punto3D{1, 2, 1}));
    EXPECT_EQ(Impostazioni.LimiteTratteggio, 500);
    EXPECT_EQ(Impostazioni.LimiteTipoLinea, 50000);
    EXPECT_EQ(Impostazioni.FormatoCoordinate, "%.2f , %.2f");
    EXPECT_EQ(Impostazioni.DimensioneContrassegno, 23);
    EXPECT_EQ(Impostazioni.MascheraOsnap, OsnapNodo | OsnapMedio);
    EXPECT_EQ(Impostazioni.ColoreSfondo, Bianco);
    EXPECT_TRUE(Database.ListaEntita.Vuoto());
    EXPECT_GT(Database.ListaTipiLinea.Conta(), 3);
    // A style refers to a named font by a negative number, -1 for entry 0, -2 for entry 1 and so
    // on, which this turns back into an index.
    EXPECT_EQ(Database.ListaNomiFonti.at(-1 - Database.ListaStiliTesto[0].Fonte).Nome, "ARIAL");
    // Bad settings are replaced silently: no window may hold up the start.
    EXPECT_THAT(utente.Finestre, testing::IsEmpty());
}

TEST_F(ImpostazioniTest, ValuesThatTheDialogsRefuseGiveTheDefaults)
{
    // An arc of 190° and an ellipse of semi-axes 80 and 40, as the drawing cuts and measures them.
    const Ellisse arco{{500000, 5000000}, {30, 0}, 1, 0, 190 * PiGreco / 180};
    const Ellisse ellisse{{500000, 5000000}, {80, 0}, 0.5};
    // Reads the precision at each call, so the same two shapes are measured again under whatever
    // settings were loaded last.
    const auto misure = [&] {
        const int precisione = Arrotonda(Impostazioni.PrecisioneCerchi);
        return std::pair{ApprossimaArcoEllisse(arco, precisione).size(),
                         CalcolaLunghezzaArcoEllisse(ellisse, precisione)};
    };
    // Each bounded key out of its range, and each key that takes any number not a finite one.
    const auto sezioni = [](const char* precisione, const char* intero, const char* reale, const char* scala,
                            const char* infinito) {
        // The placeholders group the keys by what they accept: %1 the circle precision, %2 whole
        // numbers, %3 bounded reals, %4 steps and scales, %5 any finite number. Five values
        // therefore reach every key, and a new key belongs under the placeholder whose bad values
        // are bad for it too.
        return QString("[CERCHIO]\nPrecisione=%1\n[COORDINATE]\nPrecisione=%2\n[ANGOLI]\nPrecisione=%2\n"
                       "[ARROTONDAPOLY]\nPolyPrecis=%2\nPolyArrotond=%3\n[AUTOSAVE]\nIntervallo=%2\n"
                       "[ZOOM]\nIncremento=%4\n[TRATTEGGIO]\nLimite=%2\nScala=%4\n[TIPOLINEA]\nLimite=%2\nScala=%4\n"
                       "[UCS]\nRotazione=%3\nxScala=%4\nxOrigine=%5\n[OSNAP]\nDimPointer=%2\nColorPointer=%2\n"
                       "[UNITAMISURA]\nDirezioneAngoli=%2\nSensoAngoli=%2\n[VARIE]\nRigenera=%2\n"
                       "[SFONDO]\nColore=%2\n[PUNTO_CONTROLLO]\nColore=%2\n[PUNTO]\nTipo=%2\nScala=%5\n"
                       "[GRIGLIA]\nPasso=%4\n[QUOTA]\nDefault=%5\n")
            .arg(precisione, intero, reale, scala, infinito)
            .toLatin1();
    };
    // An empty file gives the defaults that all the cases are compared with.
    Carica({});
    const ImpostazioniCAD fresche = Impostazioni;
    const auto attese = misure();
    EXPECT_GT(attese.first, 40u);
    // The true perimeter for semi-axes 80 and 40 is about 387.5, so the default precision is shown
    // to be usable before the bad ones are held against it.
    EXPECT_NEAR(attese.second, 387.53, 0.5);

    // The values lie just outside a limit, such as 101 and 401, or overflow, such as 99999999999
    // and 1e400. The 1 given as a scale is bad only as a zoom step, which would change nothing; as
    // a UCS scale it equals the default.
    const struct {
        QByteArray Ini;
    } casi[] = {
        {sezioni("-5", "-3", "-1e300", "-2", "nan")},           {sezioni("0", "-1", "1e300", "0", "inf")},
        {sezioni("1e-300", "99999999999", "401", "1", "-inf")}, {sezioni("101", "1.5", "-0.1", "-1e-300", "1e400")},
        {sezioni("0.5", "2e9", "nan", "nan", "nan")},
    };
    for (const auto& caso : casi) {
        Carica(caso.Ini);
        SCOPED_TRACE(caso.Ini.toStdString());
        EXPECT_EQ(misure(), attese);
        EXPECT_EQ(Impostazioni.DecimaliCoordinate, fresche.DecimaliCoordinate);
        EXPECT_EQ(Impostazioni.FormatoCoordinate, fresche.FormatoCoordinate);
        EXPECT_EQ(Impostazioni.DecimaliAngoli, fresche.DecimaliAngoli);
        EXPECT_EQ(Impostazioni.PrecisionePolilineeCurve, fresche.PrecisionePolilineeCurve);
        EXPECT_EQ(Impostazioni.ArrotondamentoPolilinee, fresche.ArrotondamentoPolilinee);
        EXPECT_EQ(Impostazioni.IntervalloSalvataggio, fresche.IntervalloSalvataggio);
        EXPECT_EQ(Impostazioni.FattoreZoom, fresche.FattoreZoom);
        EXPECT_EQ(Impostazioni.LimiteTratteggio, fresche.LimiteTratteggio);
        EXPECT_EQ(Impostazioni.LimiteTipoLinea, fresche.LimiteTipoLinea);
        EXPECT_EQ(Impostazioni.UcsParametri, fresche.UcsParametri);
        EXPECT_EQ(Impostazioni.DimensioneContrassegno, fresche.DimensioneContrassegno);
        EXPECT_EQ(Impostazioni.ColoreContrassegno, fresche.ColoreContrassegno);
        EXPECT_EQ(Impostazioni.Angoli.DirezioneAngoli, fresche.Angoli.DirezioneAngoli);
        EXPECT_EQ(Impostazioni.Angoli.SensoAngoli, fresche.Angoli.SensoAngoli);
        EXPECT_EQ(Impostazioni.ModoRigenerazione, fresche.ModoRigenerazione);
        EXPECT_EQ(Impostazioni.ColoreSfondo, fresche.ColoreSfondo);
        EXPECT_EQ(Impostazioni.ColorePuntoControllo, fresche.ColorePuntoControllo);
        EXPECT_EQ(Impostazioni.TipoPunto, fresche.TipoPunto);
        EXPECT_EQ(Impostazioni.DimensionePunto, fresche.DimensionePunto);
        EXPECT_EQ(Impostazioni.PassoGriglia, fresche.PassoGriglia);
        EXPECT_EQ(Impostazioni.QuotaDefault, fresche.QuotaDefault);
    }
    // The edges that the dialogs allow are kept.
    Carica("[CERCHIO]\nPrecisione=100\n[COORDINATE]\nPrecisione=6\n[UCS]\nRotazione=400\n[OSNAP]\nDimPointer=6\n"
           "[ARROTONDAPOLY]\nPolyPrecis=9\n[AUTOSAVE]\nIntervallo=250\n[PUNTO]\nScala=-0.5\nTipo=99\n");
    EXPECT_EQ(Impostazioni.DecimaliCoordinate, 6);
    EXPECT_EQ(Impostazioni.FormatoCoordinate, "%.6f , %.6f");
    // The limit itself is allowed: 400 stays, while 401 was refused above.
    EXPECT_EQ(Impostazioni.UcsParametri.Rotazione, 400);
    EXPECT_EQ(Impostazioni.DimensioneContrassegno, 6);
    EXPECT_EQ(Impostazioni.PrecisionePolilineeCurve, 9);
    EXPECT_EQ(Impostazioni.IntervalloSalvataggio, 250);
    // A negative point size is valid, and the default of -1 is one as well, so a check for
    // positive numbers would be wrong here.
    EXPECT_EQ(Impostazioni.DimensionePunto, -0.5);
    EXPECT_EQ(Impostazioni.TipoPunto, 99);
}

TEST_F(ImpostazioniTest, FoldersComeFromTheProgramSettings)
{
    cartella.Scrivi("Korvine.ini", "[DIR]\nDirLavori=/srv\\lavori\nDirTmp=\nDirTipi=Altri\\\n");
    ImpostaCartellaProgramma(cartella.Percorso());
    // Backslashes become slashes and a missing final one is added. An empty entry falls back to
    // Tmp in the program's folder, and a relative one such as "Altri" is taken from that folder.
    EXPECT_EQ(Programma.CartellaLavori, "/srv/lavori/");
    EXPECT_EQ(Programma.CartellaTmp, cartella.Percorso("Tmp/"));
    EXPECT_EQ(Programma.CartellaTipi, cartella.Percorso("Altri/"));
}

TEST_F(ImpostazioniTest, RecentFilesKeepTheirPlaceAndSurviveARestart)
{
    for (const char* nome : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "c", " "})
        AggiornaFileRecenti(nome);
    EXPECT_TRUE(SalvaFileRecenti());
    LeggiImpostazioniStrumenti();
    // Newest first, in nine places: "l" is the tenth name and pushes out "a". Opening "c" again
    // leaves it where it was instead of moving it to the front, and the blank name is ignored.
    EXPECT_EQ(FileRecenti().join(""), "lihgfedcb");
}

TEST_F(ImpostazioniTest, AnEmptyRecentFileSlotKeepsItsPlace)
{
    Carica("[FILE]\nR1=/campi/a.dxf\nR3=/campi/c.dxf\nR9=/campi/i.dxf\n");
    EXPECT_EQ(FileRecenti().value(2), "/campi/c.dxf");
    AggiornaFileRecenti("/campi/n.dxf");
    // The new name shifts all nine places by one, gaps included: "c" goes from the third to the
    // fourth and "i" drops off the end.
    EXPECT_EQ(FileRecenti(), QStringList({"/campi/n.dxf", "/campi/a.dxf", "", "/campi/c.dxf", "", "", "", "", ""}));
    EXPECT_FALSE(NessunFileRecente());
    EXPECT_TRUE(SalvaFileRecenti());
    // Keys count from 1, so R4 is entry 3 of the list. The gap must be written as well, or R3
    // would still hold the old "c".
    EXPECT_EQ(IniCAD().LeggiTesto("FILE", "R4"), "/campi/c.dxf");
    EXPECT_EQ(IniCAD().LeggiTesto("FILE", "R3"), "");
    Carica("[FILE]\n");
    EXPECT_TRUE(NessunFileRecente());
}

TEST_F(ImpostazioniTest, TypedPointsFollowTheOrderAndTheUcs)
{
    Carica("[COORDINATE]\nTipo=1\nPrecisione=3\n[QUOTA]\nDefault=7\n[UNITAMISURA]\nFormatoAngoli=2\n"
           "[UCS]\nAttivata=1\nRotazione=30\nxOrigine=500000\nyOrigine=5000000\nzOrigine=100\n");

    // With this order the first number is the north and the second the east, so the point is 10
    // along the UCS x axis. Turned by 30 degrees that is 8.660 east and 5 north of the origin, and
    // the height is the origin's 100 plus the default 7.
    const Punto3D punto = PuntoDigitato("0, 10").value();
    EXPECT_NEAR(punto.X, 500008.660, 1e-3);
    EXPECT_NEAR(punto.Y, 5000005, 1e-3);
    EXPECT_EQ(punto.Z, 107);
    // Writing undoes both the UCS and the order, so the numbers come out as they were typed.
    ScriviCoordinate(PuntoDigitato("2,1,3").value());
    EXPECT_EQ(utente.UltimaRiga(), "(2.000,1.000,3.000)");

    for (const char* riga : {"", "10", "10;20", "1,nan", "inf,1", "1,2,x", "300000,5,7400000,25", "1,2,3,"})
        EXPECT_FALSE(PuntoDigitato(riga)) << riga;
    EXPECT_EQ(utente.UltimaRiga(), "Punto non valido - Reinserirlo");
}

TEST_F(ImpostazioniTest, ThreeWholeNumbersAskWhetherTheLastIsTheHeightOnceTheUserHasTypedADecimalComma)
{
    Carica("[QUOTA]\nDefault=7\n");
    Programma.VirgolaDecimaleDigitata = false;
    // Whole coordinates with a height, as they are typed: nothing to ask.
    EXPECT_EQ(PuntoDigitato("612355,5123466,5"), (Punto3D{612355, 5123466, 5}));
    EXPECT_TRUE(utente.Finestre.empty());
    // A leading zero is no height's: asked, and "No" reads the decimals.
    utente.Risposte = {Risposta::No};
    // "No" joins the last two numbers into 5123466.05, and the height, now missing, takes the
    // default 7.
    EXPECT_EQ(PuntoDigitato(" 612355 , 5123466 , 05 "), (Punto3D{612355, 5123466.05, 7}));
    ASSERT_EQ(utente.Finestre.size(), 1);
    EXPECT_TRUE(utente.Finestre[0].contains("5123466.05")) << utente.Finestre[0].toStdString();

    // From a user who has typed a decimal comma, three whole numbers are asked about; Enter keeps the height.
    Programma.VirgolaDecimaleDigitata = false;
    // Four whole numbers cannot be a point, so this is refused; it also marks the user as one who
    // types decimal commas, which is why the next point is asked about.
    EXPECT_FALSE(PuntoDigitato("612355,25,5123466,5"));
    utente.Risposte = {Risposta::Si};
    EXPECT_EQ(PuntoDigitato("612355,5123466,5"), (Punto3D{612355, 5123466, 5}));
    // Two in all: the leading zero and the point just above.
    EXPECT_EQ(utente.Finestre.size(), 2);
    // Nothing to ask: a point written with decimals, a height with a sign or decimals, small local coordinates.
    for (const char* riga :
         {"612355.2,5123466,5", "612355,5123466,-5", "612355,5123466,5.5", "10,20,5", "612355,5123466"})
        EXPECT_TRUE(PuntoDigitato(riga)) << riga;
    EXPECT_EQ(utente.Finestre.size(), 2);

    // A decimal comma in the east, far from the equator or just north of it, where the north is too small to pass
    // 100 km as a height: refused, naming the comma. Heights on the ground, or written with a point, are kept.
    for (const char* riga : {"612355,5,5123466", "612355,5,12346", "-612355,25,9500"})
        EXPECT_FALSE(PuntoDigitato(riga)) << riga;
    EXPECT_TRUE(utente.Righe.contains("La virgola separa le coordinate e la quota: i decimali si scrivono col punto"));
    // 12346 is refused as a height after a north of 5, yet taken after a north of 1234 or when
    // written 12346.0; 8848 passes even after 5.
    for (const char* riga : {"612355,5,8848", "612355,5,12346.0", "612355,5,-420", "612355,1234,12346"})
        EXPECT_TRUE(PuntoDigitato(riga)) << riga;
    // The mark is global and outlives the test, so it is cleared for the ones that follow.
    Programma.VirgolaDecimaleDigitata = false;
}

TEST_F(ImpostazioniTest, ThePercentSignsOfTheCoordinateFormatAreLetters)
{
    const struct {
        std::array<QString, 3> Testi;
        QString Atteso;
    } casi[] = {
        {{"Est [%s] ", " Nord ", " m"}, "Est [%s] 712050.00 Nord 8123030.00 m"},
        {{"%.2f", "%%", "100%"}, "%.2f712050.00%%8123030.00100%"},
        {{"", " , ", ""}, "712050.00 , 8123030.00"},
    };
    for (const auto& caso : casi) {
        const QString formato = ModelloCoordinate::Formato(caso.Testi, 2);
        const ModelloCoordinate modello = ModelloCoordinate::Da(formato);
        // The texts must survive the trip through the format even when they look like placeholders
        // themselves: in the second case a literal "%.2f" stands right before the real number.
        EXPECT_EQ(modello.Testi, caso.Testi) << formato.toStdString();
        EXPECT_EQ(modello.Applica(712050, 8123030), caso.Atteso) << formato.toStdString();
    }
    // A format written by hand keeps a lone "%" as it stands, and a third number as text.
    EXPECT_EQ(ModelloCoordinate::Da(u"E %s %.1f N %.3f %.2f").Applica(1, 2), "E %s 1.0 N 2.000 %.2f");
    // With no place for a number the format is plain text, and neither coordinate is written.
    EXPECT_EQ(ModelloCoordinate::Da(u"100% %").Applica(1, 2), "100% %");
    // No more decimals than the preferences offer.
    EXPECT_EQ(ModelloCoordinate::Da(u"%.30f , %.253f").Applica(1, 2), "1.000000 , 2.000000");
}

TEST_F(ImpostazioniTest, UserAnglesTurnWithTheUcsInEveryUnit)
{
    Carica("[UNITAMISURA]\nFormatoAngoli=0\nDirezioneAngoli=1\nSensoAngoli=1\n[UCS]\nAttivata=1\nRotazione=150\n");
    // The result stays within a full turn of 400, and the next line takes 380 back to 30, so the
    // two directions undo each other.
    EXPECT_NEAR(ConvertiUcsAngoloGon(VersoUcs::DaMondo, 30), 380, 1e-9);
    EXPECT_NEAR(ConvertiUcsAngoloGon(VersoUcs::AMondo, 380), 30, 1e-9);
    // Loading again drops the rotation of 150, and an active UCS without rotation leaves the angle
    // alone.
    Carica("[UCS]\nAttivata=1\n");
    EXPECT_NEAR(ConvertiUcsAngoloGon(VersoUcs::DaMondo, 1), 1, 1e-9);
}

TEST_F(ImpostazioniTest, PixelsRoundToEvenAndRowsGrowDownwards)
{
    Vista.Inquadra({1, {500000, 5000000}});
    // Halves go to the even neighbour: 2.5 gives 2, and 3.5 below gives 4. At scale 1 the view's
    // origin falls on row 599, while row 0 lies 599 units further north.
    EXPECT_EQ(MondoASchermo({500002.5, 5000000}), (Pixel{2, 599}));
    EXPECT_EQ(MondoASchermoX(500003.5), 4);
    EXPECT_EQ(SchermoAMondo({10, 0}), (Punto2D{500010, 5000599}));
    // A coordinate far beyond the range of an int must still land to the right of the view and not
    // wrap round to a negative column.
    EXPECT_GT(MondoASchermoX(1e300), Vista.LarghezzaVista);
}

} // namespace korvine
