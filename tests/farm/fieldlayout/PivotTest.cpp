/*
 * Checks pivots from their storage to their drawing, the commands that create them and the report
 * on their areas. The job's ini file holds the list, one key for each pivot in the section PIVOT;
 * commands append to that list and also draw on the pivots' layer. Lines that do not read are set
 * apart from the pivots but preserved. Drawn entities carry the mark '*', which lets a redraw
 * replace them without touching what the user put on the same layer.
 */
#include "farm/fieldlayout/pivot/Pivot.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Passi.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "farm/fieldlayout/pivot/ComandiPivot.h"
#include "farm/fieldlayout/pivot/DisegnoPivot.h"
#include "farm/fieldlayout/pivot/ReportPivot.h"
#include "farm/jobs/AttributiLavoro.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using testing::ElementsAre;
using testing::Field;

// Offsets from a plausible map position, so that rounding is tested on coordinates of realistic
// size.
constexpr Punto3D Utm{500000, 5000000, 0};

ElPivot Pivot(const QString& nome, double est, double nord, double raggio, const QString& nota = {})
{
    return {.Nome = nome, .Nota = nota, .Centro = {Utm.X + est, Utm.Y + nord, 0}, .Raggio = raggio};
}

class Pivots : public ProvaLavoro {
protected:
    // The commands have to be registered before Esegui can start them.
    Pivots() { RegistraComandiPivot(); }

    static QStringList NomiPivot()
    {
        QStringList nomi;
        for (const ElPivot& pivot : LeggiPivot())
            nomi << pivot.Nome;
        return nomi;
    }

    // Gives the entities on the pivots' layer in the order of the drawing's list, which the tests
    // rely on when they take the first or the last.
    static std::vector<InfoEntita> SuPivot()
    {
        std::vector<InfoEntita> teste;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (Database.ListaLayer[entita->IndiceLayer].Nome == LayerPivot)
                teste.push_back(entita.Testa());
        return teste;
    }

    // Starts the command and feeds it the lines as if typed. The command may still be waiting for
    // input afterwards, so a test that goes on with something else cancels it.
    void Esegui(Comando comando, const QStringList& righe)
    {
        EseguiComando(comando);
        for (const QString& riga : righe)
            InoltraRiga(riga);
    }
};

TEST_F(Pivots, AreStoredToTheCentimetreWithASignAfterEachField)
{
    Esigi(ScriviPivot({{.Nome = "3", .Centro = {100.5, 200.25, 0}, .Raggio = 40},
                       Pivot("Nord", 0.004, -0.006, 12.345, "pozzo § vecchio\nsecco")}));
    const FileIni ini = IniLavoro();
    // The fields are east, north, height, radius, name and note. An empty note still gets its
    // sign, hence the two at the end.
    EXPECT_EQ(ini.LeggiTesto("PIVOT", "P0"), u"100.50\u00A7200.25\u00A70.00\u00A740.00\u00A73\u00A7\u00A7");
    EXPECT_THAT(ini.Chiavi("PIVOT"), ElementsAre("P0", "P1"));
    // Values come back rounded to the centimetre, -0.006 as -0.01 and 12.345 as 12.35, and the
    // line break in the note has become a space, since a value takes one line of the file.
    EXPECT_THAT(LeggiPivot(), ElementsAre(ElPivot{.Nome = "3", .Centro = {100.5, 200.25, 0}, .Raggio = 40},
                                          Pivot("Nord", 0, -0.01, 12.35, "pozzo § vecchio secco")));
    // The note with the separator is quoted, and comes back whole.
    EXPECT_TRUE(ini.LeggiTesto("PIVOT", "P1").endsWith(u"\u00A7Nord\u00A7\"pozzo \u00A7 vecchio secco\"\u00A7"))
        << ini.LeggiTesto("PIVOT", "P1").toStdString();

    Esigi(EliminaTuttiPivot());
    EXPECT_FALSE(IniLavoro().EsisteSezione("PIVOT"));
    EXPECT_TRUE(LeggiPivot().empty());
}

TEST_F(Pivots, ReadEveryKeyWithASeparatorAndNameThoseWhoseNumbersDoNotRead)
{
    FileIni ini = IniLavoro();
    // The name of the key does not matter, and the note may be missing: five fields are enough for
    // a pivot.
    ini.ScriviTesto("PIVOT", "qualsiasi", u"1\u00A72\u00A70\u00A75\u00A7A"_qs);
    ini.ScriviTesto("PIVOT", "P1", "senza separatore");
    // A height that is no number, a radius of 0 or below, a missing field: never a pivot at 0 with radius 0.
    ini.ScriviTesto("PIVOT", "P2", u"1\u00A72\u00A7x\u00A75\u00A7B"_qs);
    ini.ScriviTesto("PIVOT", "P3", u"1\u00A72\u00A70\u00A7-5\u00A7C"_qs);
    ini.ScriviTesto("PIVOT", "P7", u"\u00A7"_qs);
    EXPECT_THAT(LeggiPivot(), ElementsAre(ElPivot{.Nome = "A", .Centro = {1, 2, 0}, .Raggio = 5}));
    EXPECT_THAT(PivotIlleggibili(), ElementsAre("P1", "P2", "P3", "P7"));
}

TEST_F(Pivots, KeepTheLinesThatDoNotReadUntilTheUserDeletesThemAll)
{
    // A centre typed by hand with a decimal comma: the user no longer sees that pivot, so no list drops it.
    const QString danneggiato = u"674300,75\u00A74932560.25\u00A70.00\u00A727.00\u00A7Pozo, norte\u00A7\u00A7"_qs;
    FileIni ini = IniLavoro();
    ini.ScriviTesto("PIVOT", "P0", ValorePivot(Pivot("A", 0, 0, 5)));
    ini.ScriviTesto("PIVOT", "P1", danneggiato);
    // Writing a list replaces the readable pivots, so "A" goes, but carries the damaged line over
    // behind the new ones. With "B" at P0 and the added pivot at P1, it ends up unchanged at P2.
    Esigi(ScriviPivot({Pivot("B", 10, 0, 5)}));
    Esigi(AggiungiPivotLavoro(NomePivotAutomatico, {Utm.X, Utm.Y + 50, 0}, 8));
    EXPECT_THAT(NomiPivot(), ElementsAre("B", "1"));
    EXPECT_THAT(PivotIlleggibili(), ElementsAre("P2"));
    EXPECT_EQ(IniLavoro().LeggiTesto("PIVOT", "P2"), danneggiato);

    Esigi(EliminaTuttiPivot());
    EXPECT_FALSE(IniLavoro().EsisteSezione("PIVOT"));
}

TEST_F(Pivots, GetTheFirstFreeNumberAsName)
{
    EXPECT_EQ(NomePivotLibero({}), "1");
    EXPECT_EQ(NomePivotLibero({Pivot(" 1 ", 0, 0, 1), Pivot("3", 0, 0, 1), Pivot("2", 0, 0, 1)}), "4");
    EXPECT_EQ(NomePivotLibero({Pivot("2", 0, 0, 1), Pivot("a", 0, 0, 1)}), "1");
}

TEST_F(Pivots, ComeFromACentreAndAPointAndAreNamedInTurn)
{
    // The command starts over after each pair, so four points make two pivots. The first radius is
    // that of a 3-4-5 triangle: 30 east and 40 north give 50.
    Esegui(Comando::PivotCentroPunto, {"500000,5000000", "500030,5000040", "500100,5000000", "500100,5000010"});
    EXPECT_THAT(LeggiPivot(), ElementsAre(Pivot("1", 0, 0, 50), Pivot("2", 100, 0, 10)));
    EXPECT_EQ(Database.ListaLayer[Database.LayerAttivo].Nome, LayerPivot);
    const auto cerchi = SuPivot();
    ASSERT_EQ(cerchi.size(), 2u);
    EXPECT_EQ(cerchi[0].Marca, '*');
    EXPECT_NE(cerchi[0].Operazione, 0);

    // With only "2" left, the new pivot takes the free name "1" but is still appended at the end.
    Esigi(ScriviPivot({Pivot("2", 100, 0, 10)}));
    Esegui(Comando::PivotCentroPunto, {"500200,5000000", "500200,5000005"});
    EXPECT_THAT(NomiPivot(), ElementsAre("2", "1"));
}

TEST_F(Pivots, ThroughThreePointsRefuseOnlyARepeatedPointOrALine)
{
    Esegui(Comando::Pivot3Punti, {"500000,5000000", "500000,5000000"});
    EXPECT_EQ(utente.Righe.last(), "Punto non valido - Reinserirlo");
    // In line, then bowed by a micrometre over 170 m: a line still, judged against the points' spread.
    Esegui(Comando::Pivot3Punti, {"500000,5000000", "500060,5000060", "500120,5000120", "500120,5000120.000001"});
    // One refusal for the repeated point and two for the third points in line: a refused point
    // leaves the command waiting for another.
    EXPECT_THAT(utente.Righe.filter("Punto non valido"), testing::SizeIs(3));
    EXPECT_TRUE(LeggiPivot().empty());
    // The command still waits for a good third point and would take the next lines as its own.
    AnnullaComandoCorrente();

    // Round figures south of the equator: a third point that shares a north or an east with the first is good.
    constexpr Punto2D o{305118.44, 6243512.37};
    // Offsets from the first point. In each case the three points lie on a circle of radius 60:
    // from the centre (60, 0), for example, (0, 0), (60, 60) and (120, 0) are all 60 away.
    const struct {
        Punto2D Secondo, Terzo, Centro;
    } casi[] = {{{60, 60}, {120, 0}, {60, 0}}, {{60, 60}, {0, 120}, {0, 60}}, {{-60, 60}, {-120, 0}, {-60, 0}}};
    const auto riga = [&](Punto2D p) { return QString::asprintf("%.2f,%.2f", o.X + p.X, o.Y + p.Y); };
    for (const auto& caso : casi) {
        Esigi(EliminaTuttiPivot());
        Esegui(Comando::Pivot3Punti, {riga({}), riga(caso.Secondo), riga(caso.Terzo)});
        ASSERT_EQ(LeggiPivot().size(), 1u) << riga(caso.Terzo).toStdString();
        const ElPivot pivot = LeggiPivot()[0];
        EXPECT_NEAR(CalcolaDistanza(pivot.Centro.XY(), o + caso.Centro), 0, 1e-3);
        EXPECT_NEAR(pivot.Raggio, 60, 1e-3);
        // The last entity on the layer is the circle just drawn, whatever the earlier cases left
        // there. It has to agree with the stored pivot.
        const Cerchio cerchio = CerchioDi(SuPivot().back());
        EXPECT_NEAR(CalcolaDistanza(cerchio.Centro, o + caso.Centro), 0, 1e-3);
        EXPECT_NEAR(cerchio.Raggio, 60, 1e-3);
        AnnullaComandoCorrente();
    }
}

TEST_F(Pivots, AreDrawnWithTheirRadiusAndName)
{
    // With no pivots neither function creates the layer, let alone draws on it.
    DisegnaPivot();
    EXPECT_EQ(CercaLayer(LayerPivot), -1);
    DisegnaPivotCartografia();
    EXPECT_EQ(CercaLayer(LayerPivot), -1);

    Esigi(ScriviPivot({Pivot("7", 0, 0, 400)}));
    DisegnaPivot();
    const auto entita = SuPivot();
    // The circle, a line from the centre to the north as long as the radius, and the name. The
    // text is 200 high, half the radius, and starts 100 below the centre, which centres it in
    // height.
    ASSERT_EQ(entita.size(), 3u);
    EXPECT_EQ(entita[0].TipoEntita, Genere::Cerchio);
    EXPECT_EQ(entita[1].P2.Y - Utm.Y, 400);
    EXPECT_EQ(entita[2].Contenuto, "7");
    EXPECT_EQ(entita[2].RaggioAltezza, 200);
    EXPECT_EQ(entita[2].P1.Y - Utm.Y, -100);
    EXPECT_TRUE(std::ranges::all_of(entita, [](const InfoEntita& e) { return e.Marca == '*'; }));
}

TEST_F(Pivots, RedrawnLeaveTheUsersOwnEntitiesOnTheirLayer)
{
    Esigi(ScriviPivot({Pivot("1", 0, 0, 40)}));
    DisegnaPivot();
    // Drawn as a user would, the line has a blank mark instead of '*'.
    CreaEntitaLinea({.Layer = CercaLayer(LayerPivot)}, Utm, {Utm.X + 5, Utm.Y, 0});
    RidisegnaPivotGestione({Pivot("1", 0, 0, 40), Pivot("2", 100, 0, 10)});
    const auto entita = SuPivot();
    // The three old entities are replaced by three for each of the two pivots, and the user's line
    // makes seven.
    EXPECT_EQ(entita.size(), 7u);
    EXPECT_EQ(std::ranges::count(entita, ' ', &InfoEntita::Marca), 1);
}

TEST_F(Pivots, ReportTheirAreaAgainstTheOutline)
{
    const CPivot lista{Pivot("1", 50, 50, 40, " ala nord ")};
    // The area is pi * 40 * 40 = 5026.55, shown as 5027. Without an area of the outline there is
    // nothing to compare with, so the percentage is left out rather than divided by 0.
    EXPECT_EQ(RigaSommaAree(lista, 10000), "Somma aree: 5027 mq (50 %)");
    EXPECT_EQ(RigaSommaAree(lista, 0), "Somma aree: 5027 mq");
    EXPECT_EQ(RigaSommaAree({}, 10000), "Somma aree: 0 mq (0 %)");
    EXPECT_THAT(ScriviDatiPivot(lista, 0),
                ElementsAre("1) Pivot 1  (ala nord)", "   Centro Est = 500050.00", "   Centro Nord = 5000050.00",
                            "   Raggio = 40.00 m", "   Diametro = 80.00 m", "   Area = 5026.55 mq",
                            "   Circonferenza = 251.33 m"));
    const QStringList report = RigheReportPivot(lista, 10000, true);
    EXPECT_THAT(report.mid(0, 7), ElementsAre("Pivot del lavoro PROVA", "", "Numero totale di pivot = 1",
                                              "Somma aree dei pivot = 5027 mq", "Area totale del lavoro = 10000 mq",
                                              "Copertura dei pivot = 50.3 %", "Area scoperta dai pivot = 4973 mq"));
    // Seven heading lines and eight for the single pivot, one more than ScriviDatiPivot gives.
    EXPECT_EQ(report.size(), 7 + 8);
    // With false and an outline of half a square metre, five of the seven heading lines drop out
    // and the pivot's eight remain.
    EXPECT_EQ(RigheReportPivot(lista, 0.5, false).size(), 2 + 8);
}

} // namespace
} // namespace korvine
