/*
 * Checks the stake-out points of pivots: one at the centre and a number of them spaced evenly
 * around the circle. They are computed from the list of pivots, added to the job's points under
 * names built from the pivot's name, and later found again for deletion. A name alone does not
 * settle which pivot a point belongs to, since two pivots may share one, so position counts as
 * well. Tests that add or delete points first store the pivots in the job, because the adding
 * reads them from there.
 */
#include "farm/fieldlayout/pivot/Picchetti.h"

#include "farm/jobs/Schedario.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Picchetti = ProvaLavoro;

PuntoLavoro Punto(const QString& nome, const QString& descrizione, double est)
{
    return {.Nome = nome, .Descrizione = descrizione, .Posizione = {500000 + est, 5000000, 0}};
}

TEST_F(Picchetti, StartDueEastAndTurnCounterClockwise)
{
    const CPivot lista{{.Nome = "1", .Centro = {0, 0, 7}, .Raggio = 10}};
    const auto punti = PuntiPicchetto(lista, {.Numero = "4"});
    ASSERT_EQ(punti.size(), 5u);
    // The centre comes first, then the circle in steps of 360 / 4 = 90 degrees from due east. Each
    // point takes the height of the centre.
    const std::array attesi{Punto3D{0, 0, 7}, Punto3D{10, 0, 7}, Punto3D{0, 10, 7}, Punto3D{-10, 0, 7},
                            Punto3D{0, -10, 7}};
    for (std::size_t i = 0; i < punti.size(); ++i) {
        EXPECT_NEAR(punti[i].Posizione.X, attesi[i].X, 1e-9);
        EXPECT_NEAR(punti[i].Posizione.Y, attesi[i].Y, 1e-9);
        EXPECT_EQ(punti[i].Posizione.Z, 7);
    }
    EXPECT_EQ(punti[0].Nome, "PIVOT1_C");
    EXPECT_EQ(punti[0].Descrizione, "PIVOT0");
    EXPECT_EQ(punti[4].Nome, "PIVOT1_4");
    EXPECT_EQ(punti[4].Nota, "PIVOT1");

    // A number that is not a positive whole one gives no points on the circle, and with the centre
    // switched off nothing is left.
    for (const char* nessuno : {"0", "-3", "8.5", "otto"})
        EXPECT_EQ(PuntiPicchetto(lista, {.Centro = false, .Numero = nessuno}).size(), 0u) << nessuno;
    EXPECT_EQ(PuntiPicchetto(lista, {.Centro = false, .Circonferenza = false}).size(), 0u);
}

TEST_F(Picchetti, AreAddedOnceAndDeletedByTheirPivotOnly)
{
    // The names are chosen to overlap: "PIVOT1_2_C", the centre of "1_2", also begins with
    // "PIVOT1_", the prefix of pivot "1". Three pivots with a centre and four points each give 15.
    Esigi(ScriviPivot({{.Nome = "1", .Centro = {500000, 5000000, 0}, .Raggio = 10},
                       {.Nome = "1_2", .Centro = {500100, 5000000, 0}, .Raggio = 10},
                       {.Nome = "12", .Centro = {500200, 5000000, 0}, .Raggio = 10}}));
    EXPECT_EQ(*AggiungiPicchettiPivot({.Numero = "4"}), 15);
    // Points already in the job are not added a second time.
    EXPECT_EQ(*AggiungiPicchettiPivot({.Numero = "4"}), 0);

    const CPivot lista = LeggiPivot();
    EXPECT_EQ(*EliminaPicchettiPivot(lista, 0), 5);
    EXPECT_EQ(NomiDeiPunti().filter("PIVOT1_2_").size(), 5);
    EXPECT_EQ(NomiDeiPunti().filter("PIVOT12_").size(), 5);
    EXPECT_EQ(*EliminaPicchettiPivot(lista, 1), 5);
    EXPECT_THAT(NomiDeiPunti().filter("PIVOT1_"), testing::IsEmpty());

    // After the pivot's name and "_" there has to be a C alone or digits alone, and capitals
    // matter.
    EXPECT_TRUE(PicchettoDelPivot("PIVOT7_C", "7"));
    EXPECT_TRUE(PicchettoDelPivot("PIVOT7_16", "7"));
    for (const char* altro : {"PIVOT7_", "PIVOT7_C1", "PIVOT7_1a", "PIVOT7", "pivot7_C", "PIVOT77_1"})
        EXPECT_FALSE(PicchettoDelPivot(altro, "7")) << altro;
}

TEST_F(Picchetti, OfTwoPivotsOfOneNameEachDeletesItsOwn)
{
    // A job may hold such from before names were checked: apart, or one inside the other on a shared centre.
    struct Caso {
        CPivot Pivot;
        int Aggiunti, Eliminati;
    };
    // Apart, two pivots with a centre and six points each give 14, and deleting one takes 7. On a
    // shared centre the centre point is stored once, which gives 13; deleting one pivot takes its
    // 6 circle points and leaves the centre to the other.
    const std::array casi{
        Caso{{{.Nome = "ALA", .Centro = {500000, 5000000, 0}, .Raggio = 40},
              {.Nome = "ALA", .Centro = {500300, 5000050, 0}, .Raggio = 40}},
             14,
             7},
        Caso{{{.Nome = "ALA", .Centro = {500000, 5000000, 0}, .Raggio = 30},
              {.Nome = "ALA", .Centro = {500000, 5000000, 0}, .Raggio = 60}},
             13,
             6},
    };
    for (const Caso& caso : casi) {
        for (std::size_t via = 0; via < 2; ++via) {
            // Clears the points left by the previous pass, which would otherwise be counted again.
            EliminaPuntiPicchettoPivot(true);
            Esigi(ScriviPivot(caso.Pivot));
            ASSERT_EQ(*AggiungiPicchettiPivot({.Numero = "6"}), caso.Aggiunti);
            EXPECT_EQ(*EliminaPicchettiPivot(caso.Pivot, via), caso.Eliminati);
            const ElPivot& resta = caso.Pivot[1 - via];
            int rimasti = 0;
            const auto punti = PuntiDelLavoro().Leggi();
            ASSERT_TRUE(punti);
            for (const PuntoLavoro& punto : *punti) {
                if (!punto.Nome.startsWith("PIVOTALA_"))
                    continue;
                ++rimasti;
                // Whatever is left has to lie at the centre or on the circle of the pivot that was
                // not deleted.
                const double distanza = CalcolaDistanza(punto.Posizione.XY(), resta.Centro.XY());
                EXPECT_NEAR(punto.Nome.endsWith("_C") ? 0 : resta.Raggio, distanza, 0.01) << punto.Nome.toStdString();
            }
            // 14 - 7 and 13 - 6 both leave 7, the full set of the remaining pivot.
            EXPECT_EQ(rimasti, 7);
        }
    }

    const CPivot lista{{.Nome = "ALA"}, {.Nome = "1"}};
    // Names are compared without regard to case or outer spaces. The index in the next call leaves
    // out the pivot being edited, so that it does not clash with itself.
    EXPECT_TRUE(NomePivotInUso(lista, " ala "));
    EXPECT_FALSE(NomePivotInUso(lista, "ALA", 0));
    EXPECT_FALSE(NomePivotInUso(lista, "ALA2"));
    EXPECT_EQ(NomePivotLibero(lista), "2");
}

TEST_F(Picchetti, APivotMovedSinceItsStakeOutLosesNoPointToAnotherOfItsName)
{
    CPivot lista{{.Nome = "ALA", .Centro = {500000, 5000000, 0}, .Raggio = 250},
                 {.Nome = "ALA", .Centro = {500290, 4999860, 0}, .Raggio = 180}};
    Esigi(ScriviPivot(lista));
    ASSERT_EQ(*AggiungiPicchettiPivot({.Numero = "12"}), 26);
    // Moved 30 m east and 10 m south, the first has a point 2 m from the second's circle and 23 m from its own.
    lista[0].Centro = lista[0].Centro + Punto3D{30, -10, 0};
    // Its own 13 points go and none of the first pivot's, although one of those is now nearer to
    // this circle. The first pivot then finds none on its moved circle, so its 13 old points stay
    // in the job.
    EXPECT_EQ(*EliminaPicchettiPivot(lista, 1), 13);
    EXPECT_EQ(*EliminaPicchettiPivot(lista, 0), 0);
    EXPECT_EQ(PuntiDelLavoro().Leggi()->size(), 13);
}

TEST_F(Picchetti, NamesTooLongForTheTableAreRefusedWhole)
{
    // PIVOT, 33 letters, "_" and the number: "_1" fits the 40 of NUM, "_10" would be cut into it.
    const QString nome(33, u'V');
    Esigi(ScriviPivot({{.Nome = nome, .Centro = {500000, 5000000, 0}, .Raggio = 50}}));
    const Risultato<int> aggiunti = AggiungiPicchettiPivot({.Numero = "16"});
    ASSERT_FALSE(aggiunti);
    EXPECT_TRUE(aggiunti.Motivo().contains("PIVOT" + nome + "_10")) << aggiunti.Motivo().toStdString();
    EXPECT_THAT(NomiDeiPunti().filter("PIVOT"), testing::IsEmpty());
    EXPECT_EQ(*AggiungiPicchettiPivot({.Numero = "9"}), 10);

    // Names that a lot makes lose the end of their prefix, never their number: each one is its own.
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    ASSERT_TRUE(lotto);
    QSet<QString> nomi;
    for (int i = 0; i < 12; ++i) {
        // The 38 letters, one digit and the "S" make exactly 40. From 10 on there would be 41, so
        // the prefix gives up one letter and the number stays whole.
        const QString nuovo = lotto->NuovoNomePunto(QString(38, u'P'), "S");
        EXPECT_LE(nuovo.size(), 40) << nuovo.toStdString();
        EXPECT_TRUE(nuovo.endsWith(QString::number(i + 1) + "S")) << nuovo.toStdString();
        nomi.insert(nuovo);
        lotto->AggiungiPunto({.Nome = nuovo, .Posizione = {500000.0 + i, 5000100, 0}});
    }
    EXPECT_EQ(nomi.size(), 12);
    EXPECT_TRUE(lotto->Salva());
    // A name that does not fit at all stops the lot, which stores nothing.
    lotto->AggiungiPunto({.Nome = QString(41, u'X'), .Posizione = {500000, 5000200, 0}});
    EXPECT_FALSE(lotto->Salva());
    // The 10 points of the pivot and the 12 of the lot: the refused save added nothing.
    EXPECT_EQ(NomiDeiPunti().size(), 22);
}

TEST_F(Picchetti, AllGoByTheirDescriptionInCapitals)
{
    AggiungiPunti({Punto("PIVOT1_C", "PIVOT0", 0), Punto("PIVOT1_1", "PIVOT1", 10), Punto("A", "pivot0", 20),
                   Punto("B", "", 30)});
    // With false the user is asked, and No keeps all four points. With true no answer is prepared,
    // and the points go at once. "A" survives because its description is in small letters.
    utente.Risposte = {Risposta::No};
    EliminaPuntiPicchettoPivot(false);
    EXPECT_EQ(NomiDeiPunti().size(), 4);
    EliminaPuntiPicchettoPivot(true);
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("A", "B"));
}

} // namespace
} // namespace korvine
