/*
 * Checks how points and segments are written to a job, one at a time or as a batch that gathers
 * changes in memory and stores them with Salva. The rules under test are which existing point or
 * segment a new one meets, how names are given, and that a failed save stores nothing. Results are
 * read back from the tables and not from the batch.
 */
#include "farm/jobs/survey/ScritturaPunti.h"

#include "farm/jobs/CampiQuota.h"
#include "platform/Percorsi.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using ScritturaPunti = ProvaLavoro;

Punto3D Utm(double est, double nord, double quota = 0)
{
    return {500000 + est, 5000000 + nord, quota};
}

TEST_F(ScritturaPunti, APlaceKeepsItsFirstPoint)
{
    AggiungiPunti({{.Nome = "primo", .Posizione = Utm(0.01, 0)}, {.Nome = "secondo", .Posizione = Utm(-0.01, 0)}});
    // The place asked for is 0.014 from "primo" and 0.006 from "secondo"; the first stored within
    // reach wins, not the nearest, and the height of 99 plays no part.
    EXPECT_EQ(AggiungiPunto({.Nome = "x", .Posizione = Utm(-0.004, 0, 99)})->Nome, "primo");
    // This is 0.015 from "primo" and still the same place, while 0.0251 below is 0.0151 away and
    // makes a new point. The note then decides the group.
    EXPECT_FALSE(AggiungiPunto({.Nome = "x", .Posizione = Utm(0.025, 0)})->Aggiunto);
    EXPECT_TRUE(AggiungiPunto({.Nome = "a", .Nota = "+", .Posizione = Utm(0.0251, 0)})->Aggiunto);
    EXPECT_TRUE(AggiungiPunto({.Nome = "b", .Nota = "++", .Posizione = Utm(5, 0)})->Aggiunto);

    const std::vector<PuntoLavoro> punti = PuntiDelLavoro().LeggiOAvvisa();
    ASSERT_EQ(punti.size(), 4u);
    EXPECT_EQ(punti[2].Gruppo, GruppoPunto::SestoManuale);
    EXPECT_EQ(punti[3].Gruppo, GruppoPunto::Rilevato);
    EXPECT_EQ(punti[3].Nota, "++");
}

TEST_F(ScritturaPunti, ABatchFillsTheGapsInTheNamesAndSeesItsOwnPoints)
{
    AggiungiPunti({{"P1", {}, Utm(1, 0)}, {"P2", {}, Utm(2, 0)}, {"P4", {}, Utm(4, 0)}, {"p5", {}, Utm(5, 0)}});
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    // The second point lies 0.01 from the first, which the batch already holds, so it is not
    // added. Its name was not reserved by asking, and the third point gets P5; the existing "p5"
    // does not block it.
    for (const double nord : {10., 10.01, 20.})
        lotto->AggiungiPunto({.Nome = lotto->NuovoNomePunto("P"), .Posizione = Utm(0, nord)});
    // The search by coordinates is stricter than the adding: 0.0004 away still finds P5, 0.001
    // away makes a new name from prefix, number and suffix.
    EXPECT_EQ(lotto->NomePuntoInCoordinate("Q", "x", Utm(0, 20.0004).XY()), "P5");
    EXPECT_EQ(lotto->NomePuntoInCoordinate("Q", "x", Utm(0, 20.001).XY()), "Q1x");
    ASSERT_TRUE(lotto->Salva());
    // A second save must not store the same points again.
    ASSERT_TRUE(lotto->Salva());
    EXPECT_EQ(NomiDeiPunti().join(' '), "P1 P2 P4 p5 P3 P5");
}

TEST_F(ScritturaPunti, ASegmentTakesThePlaceOfItsTwin)
{
    {
        Tabella punti;
        ASSERT_TRUE(punti.Apri(FileLavoro(FileDi::Punti)));
        ASSERT_TRUE(AggiungiCampoQuota(punti, "PROVA"));
    }
    const VerticeLavoro a{"A", Utm(0, 0)}, b{"B", Utm(9, 0)};
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    lotto->AggiungiSegmentoContorno({a, b});
    ASSERT_TRUE(lotto->Salva());
    // The reversed segment replaces the stored one although its ends are swapped, and the flag
    // makes it apply to both height fields, so record 0 is rewritten and one is added for QUOTA2.
    lotto->AggiungiSegmentoContorno({b, a, TipoSegmento::Vincolo}, true);
    lotto->AggiungiSegmentoLimite(a, b);
    lotto->AggiungiSegmentoLimite(b, a);
    ASSERT_TRUE(lotto->Salva());

    EXPECT_THAT(ContorniDelLavoro().LeggiOAvvisa(),
                testing::ElementsAre(SegmentoLavoro{b, a, TipoSegmento::Vincolo, "QUOTA1", {}, 0},
                                     SegmentoLavoro{b, a, TipoSegmento::Vincolo, "QUOTA2", {}, 1}));
    EXPECT_THAT(LineeDelLavoro().LeggiOAvvisa(), testing::ElementsAre(SegmentoLavoro{.A = b, .B = a, .Record = 0}));
}

TEST_F(ScritturaPunti, ABatchThatFailsStoresNothing)
{
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    lotto->AggiungiPunto({.Nome = "A", .Posizione = Utm(0, 0)});
    // The second end is too large to be stored. The point before it is valid, so a count of 0
    // shows that the save is all or nothing.
    lotto->AggiungiSegmentoContorno({{"A", Utm(0, 0)}, {"B", {1e30, 0, 0}}});
    EXPECT_FALSE(lotto->Salva());
    EXPECT_EQ(PuntiDelLavoro().Conta(), 0);
}

TEST_F(ScritturaPunti, RenumberingTakesTheSegmentsAlong)
{
    AggiungiPunti({{"2", {}, Utm(0, 0)}, {"A", {}, Utm(9, 0)}, {"A", {}, Utm(9, 9)}});
    // Two points are called A, so the position decides: "a" at (9, 9) is the third point and
    // becomes 3. The last end matches no point and gets "?3", which keeps it apart from the new 3.
    Esigi(ContorniDelLavoro().Aggiungi(
        std::vector<SegmentoLavoro>{{{"2", Utm(0, 0)}, {"a", Utm(9, 9)}}, {{"A", Utm(9, 0)}, {"3", Utm(7, 7)}}}));
    RinumeraPuntiLavoro();

    EXPECT_EQ(NomiDeiPunti().join(' '), "1 2 3");
    QStringList estremi;
    for (const SegmentoLavoro& segmento : ContorniDelLavoro().LeggiOAvvisa())
        estremi << segmento.A.Nome << segmento.B.Nome;
    EXPECT_EQ(estremi.join(' '), "1 3 2 ?3");
    EXPECT_FALSE(EsisteFile(FileLavoro(FileDi::Triangoli)));
}

} // namespace
} // namespace korvine
