/*
 * Checks the computation of a planting layout on fields small enough to count by hand, then its
 * way through a job. The plain tests fill a layout structure directly, run the row computation and
 * inspect the rows, crossings and points it leaves there; they need no job. The fixture tests
 * start from settings held as text, turn them into a layout, compute it, store its points and then
 * rebuild it or draw the plan. In those, the outline has to be in the job before the layout is
 * computed, and the points have to be stored before a rebuild can succeed.
 */
#include "farm/fieldlayout/Sesto.h"

#include "cad/core/Programma.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/plan/Planimetria.h"

namespace korvine {
namespace {

/// The layout of the 100 m by 50 m field, turned by `gradi` about its south-west corner at UTM coordinates.
CCreaSesto Sesto100x50(double gradi = 0, DisposizioneSesto layout = DisposizioneSesto::Regolare)
{
    const double a = gradi * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(0, 0) + Ruota({x, y}, a); };
    // P1 lies half a row spacing inside the south side, so the rows fall at 1.25, 3.75 and so on
    // up to 48.75 m: twenty rows, none on the boundary.
    return {.DistanzaFile = 2.5,
            .DistanzaPali = 5,
            .DistanzaPiante = 1,
            .Layout = layout,
            .PuntoOrigine = p(2.5, 1.25),
            .PuntoDirezione = p(50, 1.25),
            .PuntoLato = p(2.5, 30),
            .Contorno = Anello({p(0, 0), p(100, 0), p(100, 50), p(0, 50)})};
}

struct Conta {
    int Pali = 0, Piante = 0, Entrambi = 0, File = 0;
};

// Each point has one type, so posts, plants and shared places are disjoint and add up to the
// number of points. A row without points is not counted.
Conta Conteggi(const CCreaSesto& sesto)
{
    Conta conta;
    for (const CFilaSesto& fila : sesto.Righe) {
        conta.File += !fila.Punti.empty();
        for (const RPuntoFila& punto : fila.Punti) {
            conta.Pali += punto.Tipo == TipoPuntoFila::Palo;
            conta.Piante += punto.Tipo == TipoPuntoFila::Pianta;
            conta.Entrambi += punto.Tipo == TipoPuntoFila::PaloPianta;
        }
    }
    return conta;
}

using Sesto = ProvaSesto;

TEST(CalcoloSesto, FillsTheFieldWithRowsOfPostsAndPlantsWhicheverWayItIsTurned)
{
    for (const double gradi : {0.0, 30.0, -117.0}) {
        CCreaSesto sesto = Sesto100x50(gradi);
        ASSERT_TRUE(CalcolaFileSesto(sesto));
        const Conta conta = Conteggi(sesto);
        EXPECT_EQ(conta.File, 20) << gradi;
        // Each 100 m row has posts at 2.5, 7.5 ... 97.5 m, 20 of them, and plant places at 0.5,
        // 1.5 ... 99.5 m, 100 of them. The 20 posts all fall on plant places, which leaves 80
        // plants a row: 400 shared places and 1600 plants over 20 rows.
        EXPECT_EQ(conta.Entrambi, 400) << gradi;
        EXPECT_EQ(conta.Piante, 1600) << gradi;
        EXPECT_EQ(conta.Pali, 0) << gradi;
        for (const CFilaSesto& fila : sesto.Righe)
            for (const RPuntoFila& punto : fila.Punti)
                EXPECT_EQ(sesto.Contorno.ContienePunto(punto.Posizione), PosizionePunto::Interno) << gradi;
    }
    // Posts on the grid of P1, 1 mm back along the row, but none on P1 itself; none at the far crossing.
    CCreaSesto sesto = Sesto100x50();
    ASSERT_TRUE(CalcolaFileSesto(sesto));
    // Row 0 is the one through P1. The result is dereferenced without a check, so this relies on
    // the row being there.
    const CFilaSesto& zero =
        *std::find_if(sesto.Righe.begin(), sesto.Righe.end(), [](const CFilaSesto& f) { return f.Numero == 0; });
    EXPECT_NEAR(zero.Punti.front().Posizione.X - Utm(0, 0).X, 2.5, 1e-6);
    EXPECT_NEAR(zero.Punti.front().Posizione.Y - Utm(0, 0).Y, 1.251, 1e-6);
    // A row lists its posts before its plants: the second entry is the next post, 5 m on, and the
    // last entry is the last plant.
    EXPECT_NEAR(zero.Punti[1].Posizione.X - Utm(0, 0).X, 7.5 - 0.001, 1e-6);
    EXPECT_NEAR(zero.Punti.back().Posizione.X - Utm(0, 0).X, 99.5 - 0.001, 1e-6);
    // The length runs from boundary to boundary, not from the first point to the last.
    EXPECT_NEAR(zero.Lunghezza(), 100, 1e-6);
}

TEST(CalcoloSesto, ShiftsTheRowsThatEachLayoutKindShifts)
{
    // The first post of rows 1 and 2, east of the field's west side.
    const auto primoPalo = [](DisposizioneSesto layout, int numero) {
        CCreaSesto sesto = Sesto100x50(0, layout);
        // No plants, so the first point of a row is its first post.
        sesto.DistanzaPiante = 0;
        EXPECT_TRUE(CalcolaFileSesto(sesto));
        for (const CFilaSesto& fila : sesto.Righe)
            if (fila.Numero == numero)
                return fila.Punti.front().Posizione.X - Utm(0, 0).X;
        // A row that was not found gives a value that none of the cases expects.
        return -1.0;
    };
    struct Caso {
        DisposizioneSesto Layout;
        double Riga1, Riga2;
    };
    // A shifted row moves by half the post spacing: 2.5 + 2.5 - 0.001 = 4.999. The post 5 m before
    // it would fall at -0.001, just outside the field. Rows that start from the boundary have
    // their first post at 0, without the millimetre.
    for (const Caso caso :
         {Caso{DisposizioneSesto::Regolare, 2.499, 2.499}, Caso{DisposizioneSesto::Alternata1, 4.999, 2.499},
          Caso{DisposizioneSesto::Alternata2, 2.499, 4.999}, Caso{DisposizioneSesto::Esagonale, 4.999, 2.499},
          Caso{DisposizioneSesto::DalBordo, 0, 0}}) {
        EXPECT_NEAR(primoPalo(caso.Layout, 1), caso.Riga1, 1e-6) << static_cast<int>(caso.Layout);
        EXPECT_NEAR(primoPalo(caso.Layout, 2), caso.Riga2, 1e-6) << static_cast<int>(caso.Layout);
    }
}

TEST(CalcoloSesto, PlantsHalfwayWhenAlternateAndMergeIntoPostsOtherwise)
{
    CCreaSesto sesto = Sesto100x50();
    sesto.DistanzaPiante = 5;
    ASSERT_TRUE(CalcolaFileSesto(sesto));
    // Plants spaced like the posts fall on them, and each pair becomes one shared point.
    EXPECT_EQ(Conteggi(sesto).Entrambi, 400);
    EXPECT_EQ(Conteggi(sesto).Piante, 0);
    sesto.AlternaPiante = true;
    // Computing again on the same structure replaces its rows; were they appended, the shared
    // points of the first run would still be counted.
    ASSERT_TRUE(CalcolaFileSesto(sesto));
    EXPECT_EQ(Conteggi(sesto).Pali, 400);
    EXPECT_EQ(Conteggi(sesto).Piante, 400);
}

TEST(CalcoloSesto, ReachesAFieldFarFromP1AndComputesNothingForDegenerateReferences)
{
    // P1 forty rows south of the field: the sweep goes on past ten empty rows.
    CCreaSesto lontano = Sesto100x50();
    // 100 m is forty rows of 2.5 m. The side point stays where it was, since it is still north of
    // the line through P1.
    lontano.PuntoOrigine.Y -= 100;
    lontano.PuntoDirezione.Y -= 100;
    ASSERT_TRUE(CalcolaFileSesto(lontano));
    EXPECT_EQ(Conteggi(lontano).File, 20);

    // In turn: no row direction, a side point in line with the row and so on neither side of it,
    // and no distance between rows.
    for (const auto& rovina : std::initializer_list<std::function<void(CCreaSesto&)>>{
             [](CCreaSesto& s) { s.PuntoDirezione = s.PuntoOrigine; },
             [](CCreaSesto& s) { s.PuntoLato = s.PuntoOrigine + (s.PuntoDirezione - s.PuntoOrigine) * 2; },
             [](CCreaSesto& s) { s.DistanzaFile = 0; }}) {
        CCreaSesto sesto = Sesto100x50();
        rovina(sesto);
        EXPECT_FALSE(CalcolaFileSesto(sesto));
        EXPECT_TRUE(sesto.Righe.empty());
    }
}

TEST(CalcoloSesto, CountsAVertexCrossingOnceAndATouchAsAStretchOfNoLength)
{
    // A diamond whose east and west corners lie on row 0, and whose south corner only touches row -2.
    CCreaSesto sesto{.DistanzaFile = 10,
                     .DistanzaPali = 1,
                     .PuntoOrigine = Utm(0, 0),
                     .PuntoDirezione = Utm(10, 0),
                     .PuntoLato = Utm(0, 10),
                     .Contorno = Anello({Utm(0, -20), Utm(20, 0), Utm(0, 20), Utm(-20, 0)})};
    ASSERT_TRUE(CalcolaFileSesto(sesto));
    for (const CFilaSesto& fila : sesto.Righe) {
        if (fila.Numero == 0) {
            // Each of these corners belongs to two sides of the outline, yet it gives one
            // crossing.
            ASSERT_EQ(fila.Intersezioni.size(), 2u);
            EXPECT_NEAR(fila.Lunghezza(), 40, 1e-9);
            // 40 m at 1 m would have 41 places with both ends included; only 40 hold a post.
            EXPECT_EQ(fila.Punti.size(), 40u);
        }
        if (fila.Numero == -2) {
            // The touch is kept as a pair of equal crossings, so crossings still pair up into
            // stretches.
            ASSERT_EQ(fila.Intersezioni.size(), 2u);
            EXPECT_NEAR(fila.Lunghezza(), 0, 1e-9);
        }
    }
}

TEST(CalcoloSesto, LeavesTheGapOfAConcaveFieldEmpty)
{
    // A U open to the north: rows above y = 20 cross it four times.
    CCreaSesto sesto{.DistanzaFile = 5,
                     .DistanzaPali = 2,
                     .PuntoOrigine = Utm(0, 2.5),
                     .PuntoDirezione = Utm(10, 2.5),
                     .PuntoLato = Utm(0, 10),
                     .Contorno = Anello({Utm(0, 0), Utm(60, 0), Utm(60, 40), Utm(40, 40), Utm(40, 20), Utm(20, 20),
                                         Utm(20, 40), Utm(0, 40)})};
    ASSERT_TRUE(CalcolaFileSesto(sesto));
    for (const CFilaSesto& fila : sesto.Righe) {
        if (fila.Offset > 20 && fila.Offset < 35) {
            EXPECT_EQ(fila.Tratti(), 2);
            // The length spans the whole row from the first crossing to the last, gap included:
            // the two arms alone would give 40 m.
            EXPECT_NEAR(fila.Lunghezza(), 60, 1e-9);
        }
        for (const RPuntoFila& punto : fila.Punti)
            EXPECT_EQ(sesto.Contorno.ContienePunto(punto.Posizione), PosizionePunto::Interno);
    }
}

TEST_F(Sesto, StoresItsPointsAndTheRebuildFindsThoseThatAreStillThere)
{
    Contorno(Quadrato(50));
    ImpostazioniSesto impostazioni{.DistanzaFile = "5",
                                   .DistanzaPali = "5",
                                   .DistanzaPiante = "2.5",
                                   .P1 = Utm(2.5, 2.5),
                                   .P2 = Utm(20, 2.5),
                                   .P3 = Utm(2.5, 20)};
    ASSERT_TRUE(SalvaImpostazioniSesto(impostazioni));
    CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
    ASSERT_TRUE(CalcolaSesto(sesto, true));
    // Ten rows of 50 m, each with ten posts that also take a plant and ten plants between them.
    // The posts are drawn on one layer, the remaining plants on another, with one line per row.
    EXPECT_EQ(ContaSu("PP_POPL", Genere::Punto), 100);
    EXPECT_EQ(ContaSu("PP_PLNT", Genere::Punto), 100);
    EXPECT_EQ(ContaSu("PP_LINE", Genere::Linea), 10);

    CCreaSesto vuoto;
    // The settings are already saved, but the job holds no planting points yet, so there is
    // nothing to rebuild from.
    EXPECT_FALSE(RicostruisciSesto(vuoto, false, false));
    ASSERT_TRUE(SalvaPuntiSesto(sesto, impostazioni));
    std::vector<PuntoLavoro> punti = PuntiDelGruppo(GruppoPunto::SestoAutomatico);
    ASSERT_EQ(punti.size(), 200u);
    EXPECT_EQ(punti[0].Nome, "1"); // the outline's names have letters
    EXPECT_EQ(punti[0].Descrizione, "PALO + PIANTA");
    // The first row's ten posts take indices 0 to 9, so index 10 is its first plant.
    EXPECT_EQ(punti[10].Descrizione, "PIANTA");

    // A point deleted by hand must not stop the rebuild; it is only left unmarked among the 200
    // computed again.
    Esigi(PuntiDelLavoro().EliminaSe([&](const PuntoLavoro& p) { return p.Nome == punti[0].Nome; }));
    CCreaSesto ricostruito;
    ASSERT_TRUE(RicostruisciSesto(ricostruito, false, false));
    int inLavoro = 0;
    for (const CFilaSesto& fila : ricostruito.Righe)
        for (const RPuntoFila& punto : fila.Punti)
            inLavoro += punto.InLavoro;
    EXPECT_EQ(inLavoro, 199);

    CCreaSesto girato;
    // The last argument turns the rows: they now head for P3 instead of P2.
    ASSERT_TRUE(RicostruisciSesto(girato, false, true));
    EXPECT_DOUBLE_EQ(girato.DistanzaPali, 5);
    EXPECT_EQ(girato.PuntoDirezione, Utm(2.5, 20));
}

TEST(RiferimentiSesto, TheThirdPointIsAQuarterTurnCounterClockwiseAndHexagonalRowsAreComputed)
{
    const Punto2D p3 = TerzoPuntoSesto(Utm(0, 0), Utm(10, 0));
    EXPECT_NEAR(p3.X - Utm(0, 0).X, 0, 1e-9);
    EXPECT_NEAR(p3.Y - Utm(0, 0).Y, 10, 1e-9);
    // Rows of a hexagonal layout lie at the spacing times the sine of 60 degrees: 3 x 0.866 =
    // 2.598, given as text with two decimals.
    EXPECT_EQ(DistanzaFileEsagonale(3), "2.60");
}

TEST_F(Sesto, StoresTheTableAndThePlanThatItAlwaysStored)
{
    // A concave field south of the equator, turned by an odd angle, stored twice: the bytes of the table and of the
    // plan are held, so that no quicker way of writing them may change them. The table's date is left out.
    const Punto2D angolo{312345.678, 7212345.678};
    const auto p = [&](double x, double y) { return angolo + Ruota({x, y}, 37.3 * PiGreco / 180); };
    Contorno({p(0, 0), p(40, 0), p(40, 15), p(20, 15), p(20, 30), p(0, 30)});
    ImpostazioniSesto impostazioni{.DistanzaPali = "5", .P1 = p(0.5, 1.25), .P2 = p(30, 1.25), .P3 = p(0.5, 20)};
    // At 1 m every post falls on a plant place. At 0.7 m only those 35 m apart do, being 7 posts
    // or 50 plants on, so the second pass also stores posts and plants on their own.
    for (const auto& [distanza, piante] : {std::pair{"2.5", "1"}, std::pair{"3", "0.7"}}) {
        // Leaves only the surveyed points, so that the second layout is not added to the first.
        Esigi(
            PuntiDelLavoro().EliminaSe([](const PuntoLavoro& punto) { return punto.Gruppo != GruppoPunto::Rilevato; }));
        impostazioni.DistanzaFile = distanza;
        impostazioni.DistanzaPiante = piante;
        ASSERT_TRUE(SalvaImpostazioniSesto(impostazioni));
        CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
        ASSERT_TRUE(CalcolaSesto(sesto, false));
        ASSERT_TRUE(SalvaPuntiSesto(sesto, impostazioni));
        ASSERT_EQ(DisegnaPlanimetria(), EsitoPlanimetria::Disegnata);
    }
    // Both hashes are taken after the second pass, so they also depend on how the first layout was
    // removed and replaced. A change in the order, names or number format of what is written shows
    // up here.
    EXPECT_EQ(ImprontaFile(FileLavoro(FileDi::Punti), true), "7185212bef72292e");
    EXPECT_EQ(ImprontaFile(Programma.CartellaDisegni + "CT_" + Lavoro.LavoroCorrente + ".dxf"), "ba038974445e006c");
}

} // namespace
} // namespace korvine
