/*
 * Checks the ring of limit points that is drawn inside a field's outline, from the distance of a
 * single side up to the whole page command. The outline of the current job is inset, the ring's
 * vertices become job points and its sides become segments between those points, and the plan and
 * the setting are saved along with them. The ring lies 1 cm nearer the outline than the distance
 * asked for, which is why the expected values end in .99 or .02. Fields are turned by odd angles
 * so that nothing passes just because a side is parallel to an axis.
 */
#include "farm/fieldlayout/LimitiSesto.h"

#include "cad/core/Tabelle.h"
#include "farm/fieldlayout/ElementiSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "geometry/Distanze.h"
#include "platform/Percorsi.h"
#include "support/Ambiente.h"

namespace korvine {
namespace {

using LimitiSesto = ProvaSesto;
using testing::DoubleNear;
using testing::ElementsAre;

TEST(DistanzaLato, EachQuarterHasItsDistanceAndTheAnglesBetweenAreInterpolated)
{
    constexpr double quarto = PiGreco / 2;
    const struct {
        double Angolo;
        double Atteso;
    } casi[] = {
        {0, 0},
        {quarto, 1},
        {PiGreco, 2},
        {3 * quarto, 3},
        {quarto / 2, 0.5},
        {-quarto, 3},
        {AngoloGiro + PiGreco, 2},
        {quarto - 1e-12, 1}, // not the lower quarter at its very end
        {AngoloGiro - 1e-9, 0},
        {PiGreco + quarto / 2, 2.5},
        {AngoloGiro - quarto / 2, 1.5},
    };
    for (const auto& caso : casi) {
        // The result is the distance for the angle less the first distance. At a quarter turn that
        // is 2 - 1 = 1; halfway through the last quarter, between 4 and 1, it is 2.5 - 1 = 1.5.
        // The flag sets only the sign.
        EXPECT_NEAR(CalcolaDistanzaLato(1, 2, 3, 4, true, caso.Angolo), caso.Atteso, 1e-6) << caso.Angolo;
        EXPECT_NEAR(CalcolaDistanzaLato(1, 2, 3, 4, false, caso.Angolo), -caso.Atteso, 1e-6) << caso.Angolo;
    }
}

/// The extents of the limit points, measured along the outline's own axes from its corner.
Rettangolo Ingombro(const std::vector<PuntoLavoro>& punti, Punto2D angolo, double gradi)
{
    // Moving the corner to the origin and turning back by the field's angle makes the sides
    // parallel to the axes, so one set of expected extents serves a field at any angle.
    Rettangolo ingombro;
    for (const PuntoLavoro& punto : punti)
        ingombro.Includi(Ruota(punto.XY() - angolo, -gradi * PiGreco / 180));
    return ingombro;
}

TEST_F(LimitiSesto, ASquareGetsARingOfFourLimitPointsAndSegments)
{
    Contorno(Quadrato(100));
    ASSERT_TRUE(CreaLimitiSesto({.DistanzaContorno = 1}));

    const std::vector<PuntoLavoro> limiti = PuntiDelGruppo(GruppoPunto::Limite);
    ASSERT_EQ(limiti.size(), 4u);
    EXPECT_EQ(limiti[0].Nome, "1");
    EXPECT_EQ(limiti[3].Nome, "4");
    EXPECT_EQ(limiti[0].Descrizione, "Limite sesto impianto");
    EXPECT_EQ(limiti[0].Nota, "-");
    // The ring is inset by 1 - 0.01 = 0.99 m on each side, so 100 - 2 * 0.99 = 98.02 m remain in
    // both directions.
    const Rettangolo ingombro = Ingombro(limiti, Utm(0, 0), 0);
    EXPECT_NEAR(ingombro.Min.X, 0.99, 1e-3);
    EXPECT_NEAR(ingombro.Larghezza(), 98.02, 1e-3);
    EXPECT_NEAR(ingombro.Altezza(), 98.02, 1e-3);

    const std::vector<SegmentoLavoro> lati = LineeDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(lati.size(), 4u);
    for (const SegmentoLavoro& lato : lati) {
        EXPECT_NEAR(CalcolaDistanza(lato.A.XY(), lato.B.XY()), 98.02, 1e-3);
        EXPECT_EQ(lato.Tipo, TipoSegmento::Contorno);
        EXPECT_EQ(lato.CampoQuota, "QUOTA1");
    }
    // The ring is closed by name: the last segment ends on the point where the first begins.
    EXPECT_EQ(lati[3].B.Nome, lati[0].A.Nome);
    EXPECT_EQ(Database.ListaLayer[CercaLayer(LayerLimitiSesto)].ValoreColore, ColoreRgb(255, 0, 0));
    EXPECT_TRUE(utente.Finestre.isEmpty());
}

TEST_F(LimitiSesto, SidesPickedByTheirDirectionKeepTheirOwnDistancesOnATurnedField)
{
    for (const double gradi : {0., 30.}) {
        const Punto2D angolo = Utm(123.4, 567.8);
        const Punto2D est = angolo + Ruota({100, 0}, gradi * PiGreco / 180);
        // A job of its own for each angle keeps the points and segments of the previous pass out
        // of the counts.
        UsaNuovoLavoro(QString("GIRATO%1").arg(gradi));
        Contorno(Quadrato(100, angolo, gradi));
        ParametriLimiti parametri{.DistanzaContorno = 1,
                                  .DistanzaDestra = 2,
                                  .DistanzaOpposta = 3,
                                  .DistanzaSinistra = 4,
                                  .Riferimento = Segmento{angolo, est}};
        ASSERT_TRUE(CreaLimitiSesto(parametri));
        Rettangolo ingombro = Ingombro(PuntiDelGruppo(GruppoPunto::Limite), angolo, gradi);
        // The side along the reference line takes 1 m, and going on clockwise from it the sides
        // take 2, 3 and 4 m. Across the field 100 - 1.99 - 3.99 = 94.02 m remain, and from the
        // reference side to the opposite one 100 - 0.99 - 2.99 = 96.02 m.
        EXPECT_NEAR(ingombro.Larghezza(), 94.02, 0.005) << gradi;
        EXPECT_NEAR(ingombro.Altezza(), 96.02, 0.005) << gradi;
        EXPECT_NEAR(ingombro.Min.Y, 0.99, 0.005) << gradi;
        EXPECT_NEAR(ingombro.Min.X, 1.99, 0.005) << gradi;
        EXPECT_EQ(LineeDelLavoro().Conta(), 4);

        // Drawn the other way, the line swaps the roles of the distances.
        EliminaLimitiSesto(false);
        // Reversing the line turns it by half a circle, so 1 m trades places with 3 m and 2 m with
        // 4 m: the lowest ordinate goes from 0.99 to 2.99 and the lowest abscissa from 1.99 to
        // 3.99. The first ring has to be deleted before this, or its points would count in the new
        // extents.
        parametri.Riferimento = Segmento{est, angolo};
        ASSERT_TRUE(CreaLimitiSesto(parametri));
        ingombro = Ingombro(PuntiDelGruppo(GruppoPunto::Limite), angolo, gradi);
        EXPECT_NEAR(ingombro.Min.Y, 2.99, 0.005) << gradi;
        EXPECT_NEAR(ingombro.Min.X, 3.99, 0.005) << gradi;
    }
}

TEST(AnelloLimiti, EachSideOfATurnedConcaveFieldLiesAtTheDistanceOfItsDirectionEitherWayTheOutlineRuns)
{
    // An L at UTM coordinates turned -117 degrees; the reference line runs along its first side.
    const double gradi = -117 * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(321, 654) + Ruota({x, y}, gradi); };
    std::vector<Punto2D> elle{p(0, 0), p(60, 0), p(60, 20), p(20, 20), p(20, 50), p(0, 50)};
    const ParametriLimiti parametri{.DistanzaContorno = 1,
                                    .DistanzaDestra = 2,
                                    .DistanzaOpposta = 3,
                                    .DistanzaSinistra = 4,
                                    .Riferimento = Segmento{p(0, 0), p(60, 0)}};
    for (const bool orario : {false, true}) {
        // The vertices are reversed in place, which works because the clockwise pass is the last
        // one.
        if (orario)
            std::reverse(elle.begin(), elle.end());
        CPolig contorno;
        for (const Punto2D v : elle)
            contorno.AggiungiVertice(ConQuota(v, 0));
        const std::vector<Punto2D> anello = CalcolaAnelloLimiti(contorno, parametri);
        // Six vertices, and the first one repeated to close the ring.
        ASSERT_EQ(anello.size(), 7u) << orario;
        EXPECT_EQ(anello.front(), anello.back());
        const double riferimento = CalcolaAngolo(p(0, 0), p(60, 0));
        for (std::size_t k = 0; k + 1 < anello.size(); ++k) {
            const Segmento lato{anello[k], anello[k + 1]};
            // The quarter turns from the side's direction to the reference select its distance: 0
            // gives 0.99 m, 1 gives 1.99 m, 2 gives 2.99 m and 3 gives 3.99 m. A parallel side may
            // come out a hair below a full turn, which rounds to 4; fmod brings that back to 0.
            const double quarti = NormalizzaAngolo(riferimento - CalcolaAngolo(lato.Inizio, lato.Fine)) / (PiGreco / 2);
            const double attesa = 1 + std::fmod(std::round(quarti), 4) - 0.01;
            // Measured from the middle of the ring's side, away from the corners, the nearest edge
            // of the outline is the one that the side was moved in from.
            double vicina = std::numeric_limits<double>::infinity();
            for (const Segmento& bordo : contorno.Lati())
                vicina = std::min(vicina, CalcolaDistanzaPuntoSegmento((lato.Inizio + lato.Fine) / 2, bordo));
            EXPECT_NEAR(vicina, attesa, 0.001) << orario << " side " << k;
        }
    }
}

TEST_F(LimitiSesto, AVertexOnAJobPointTakesItsNameAndNoOutlineGivesNothing)
{
    // Without an outline the call still succeeds but creates no points. The group "-" is the one
    // of the limits, whose points carry that sign as their note.
    ASSERT_TRUE(CreaLimitiSesto({.DistanzaContorno = 1}));
    EXPECT_FALSE(EsistonoPuntiGruppo("-"));

    Contorno(Quadrato(100));
    // The ring has a vertex at (99.01, 0.99), 5 mm from this point. The existing point stands in
    // for it, so three new limit points are stored instead of four, while the ring keeps four
    // segments: one begins at "vecchio" and one ends there.
    AggiungiPunti({{.Nome = "vecchio", .Posizione = ConQuota(Utm(99.01, 0.995), 0)}});
    ASSERT_TRUE(CreaLimitiSesto({.DistanzaContorno = 1}));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::Limite).size(), 3u);
    const std::vector<SegmentoLavoro> lati = LineeDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(lati.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(lati, [](const SegmentoLavoro& lato) { return lato.A.Nome == "vecchio"; }), 1);
    EXPECT_EQ(std::ranges::count_if(lati, [](const SegmentoLavoro& lato) { return lato.B.Nome == "vecchio"; }), 1);
}

TEST_F(LimitiSesto, ThePageStoresLimitsSettingAndPlanAllOrNothingAndAsksAboutTheUsersOwnChangesOnly)
{
    // A concave field turned by an odd angle.
    const auto p = [](double x, double y) { return Utm(210, 340) + Ruota({x, y}, 37.3 * PiGreco / 180); };
    Contorno({p(0, 0), p(60, 0), p(60, 20), p(20, 20), p(20, 50), p(0, 50)});
    ImpostazioniAttrezzi impostazioni;
    impostazioni.DistanzaContorno = "1";
    DatiSesto dati{.Modo = ModoSesto::Limiti, .Limiti = {.DistanzaContorno = 1}};
    ASSERT_TRUE(CreaElementiSesto(dati, impostazioni)); // a question would fail the test
    EXPECT_FALSE(Database.DisegnoModificato);
    ASSERT_EQ(PuntiDelGruppo(GruppoPunto::Limite).size(), 6u);
    // The state is both job tables, the plan and the stored distance together, so a rollback that
    // missed one of them would show up in the comparison.
    const auto stato = [] {
        return std::tuple(ImprontaFile(FileLavoro(FileDi::Punti)), ImprontaFile(FileLavoro(FileDi::Linee)),
                          ImprontaFile(FilePlanimetria(Lavoro.LavoroCorrente)),
                          LeggiImpostazioniAttrezzi().DistanzaContorno);
    };
    const auto prima = stato();

    // A disk that takes the tables but not the plan: the earlier limits stay, with their setting and their plan.
    impostazioni.DistanzaContorno = "2";
    dati.Limiti.DistanzaContorno = 2;
    {
        const LimiteDimensioneFile limite(4096);
        EXPECT_FALSE(CreaElementiSesto(dati, impostazioni));
    }
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(utente.Finestre.back(), "La planimetria non è stata salvata: il lavoro è rimasto com'era");

    // This flag stands for changes made by the user, and it brings up a question that the first
    // run did not ask. Answering No does not stop the limits from being created, and the emptied
    // list of answers shows that the question was really put.
    Database.DisegnoModificato = true;
    utente.Risposte = {Risposta::No};
    ASSERT_TRUE(CreaElementiSesto(dati, impostazioni));
    EXPECT_TRUE(utente.Risposte.empty());
    EXPECT_EQ(LeggiImpostazioniAttrezzi().DistanzaContorno, "2");
    EXPECT_NE(stato(), prima);
}

TEST_F(LimitiSesto, AnInsetThatSplitsTheFieldNamesTheAreaLeftOutAndNoKeepsTheJobAsItWas)
{
    // A U turned by an odd angle, whose arms of 40 and 50 m part at 15 m: 601.4 and 1,201.6 m² at the 14.99 m of the
    // limits, by shapely on the outline before its vertices were stored to the millimetre.
    const auto p = [](double x, double y) { return Utm(210, 340) + Ruota({x, y}, 37.3 * PiGreco / 180); };
    Contorno({p(0, 0), p(130, 0), p(130, 90), p(80, 90), p(80, 25), p(40, 25), p(40, 90), p(0, 90)});
    // The areas come largest first. An inset of 14.99 m takes 29.98 m off each width: the 50 m arm
    // keeps 20.02 m and the 40 m arm 10.02 m, both 60.02 m long, hence 1201.6 and 601.4. The base
    // is 25 m deep, less than 29.98 m, so nothing of it is left to join them.
    EXPECT_THAT(AreePezziLimiti(LeggiContornoLavoro().Poligono, {.DistanzaContorno = 15}),
                ElementsAre(DoubleNear(1201.6, 0.05), DoubleNear(601.4, 0.05)));
    ImpostazioniAttrezzi impostazioni;
    impostazioni.DistanzaContorno = "15";
    const DatiSesto dati{.Modo = ModoSesto::Limiti, .Limiti = {.DistanzaContorno = 15}};
    const auto punti = [] { return ImprontaFile(FileLavoro(FileDi::Punti)); };
    const auto prima = punti();

    utente.Risposte = {Risposta::No};
    // Declining makes the call return false before the points table is touched.
    EXPECT_FALSE(CreaElementiSesto(dati, impostazioni));
    ASSERT_EQ(utente.Finestre.size(), 1);
    EXPECT_EQ(utente.Finestre[0],
              "A 15 m dal contorno il campo si divide in 2 parti: i limiti seguono solo la maggiore, "
              "di 1202 mq, e lasciano fuori 601 mq.\nCreare i limiti della parte maggiore?");
    EXPECT_EQ(punti(), prima);
    EXPECT_FALSE(EsistonoPuntiGruppo("-"));

    utente.Risposte = {Risposta::Si};
    ASSERT_TRUE(CreaElementiSesto(dati, impostazioni));
    // The larger piece is a rectangle, so it has four limit points and four segments.
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::Limite).size(), 4u);
    EXPECT_EQ(LineeDelLavoro().Conta(), 4);

    // Where the inset stays whole, nothing is asked.
    utente.Finestre.clear();
    // At 8.99 m the base keeps 25 - 17.98 = 7.02 m and still joins the arms, so the ring has all
    // eight corners of the U. The count of eight also shows that the four earlier limits were
    // replaced.
    ASSERT_TRUE(CreaElementiSesto({.Modo = ModoSesto::Limiti, .Limiti = {.DistanzaContorno = 9}}, impostazioni));
    EXPECT_TRUE(utente.Finestre.isEmpty());
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::Limite).size(), 8u);
}

TEST_F(LimitiSesto, DeletingTheLimitsCreatesAMissingTableAndKeepsTheOtherPoints)
{
    AggiungiPunti({{.Nome = "1", .Gruppo = GruppoPunto::Limite},
                   {.Nome = "2", .Posizione = {1, 0}, .Gruppo = GruppoPunto::SestoAutomatico},
                   {.Nome = "3", .Posizione = {2, 0}}});
    ASSERT_FALSE(EsisteFile(FileLavoro(FileDi::Linee)));
    EXPECT_TRUE(EsistonoPuntiGruppo("*"));
    EXPECT_FALSE(EsistonoPuntiGruppo("+"));
    // Deleting a group that has no points is no error and reports 0.
    EXPECT_EQ(EliminaPuntiGruppo("+"), 0);

    // The segments table does not exist yet, and deleting the limits creates it. Point "1" goes
    // for being in the limits group; "2", in the group "*", stays until that group is deleted by
    // itself.
    EXPECT_TRUE(EliminaLimitiSesto(false));
    EXPECT_TRUE(EsisteFile(FileLavoro(FileDi::Linee)));
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("2", "3"));
    EXPECT_EQ(EliminaPuntiGruppo("*"), 1);
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("3"));
}

} // namespace
} // namespace korvine
