/*
 * Checks polygon rings: normalising, measures, islands, cutting into loops, offsets, relations and
 * intersection. The helpers build small rings and shift them to coordinates of UTM size, so the
 * code works on large numbers while the expected values stay easy to verify. Rings come out of the
 * helpers normalised, and a test that needs an open, reversed or damaged one alters it afterwards.
 */
#include "geometry/RelazioniPoligoni.h"

#include <gtest/gtest.h>

namespace korvine {

namespace {

constexpr Punto2D Origine{500'000, 5'000'000};

CPolig Anello(std::initializer_list<Punto2D> punti)
{
    CPolig anello;
    for (Punto2D punto : punti)
        anello.AggiungiVertice(ConQuota(Origine + punto, 0));
    anello.Normalizza();
    return anello;
}

// The first bound may exceed the second: Quadrato(4, 0) starts at (4, 4) and runs round the same
// square as Quadrato(0, 4), in the same direction.
CPolig Quadrato(double da, double a, std::vector<CPolig> isole = {})
{
    CPolig quadrato = Anello({{da, da}, {a, da}, {a, a}, {da, a}});
    quadrato.Isole = std::move(isole);
    return quadrato;
}

const CPolig Elle = Anello({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});

} // namespace

TEST(Poligono, NormalisingClosesTheRingAndKeepsTheLaterOfTwoNeighbours)
{
    CPolig anello;
    EXPECT_EQ(anello.Normalizza(), StatoAnello::Vuoto);
    anello.Vertici = {{{0, 0}, "A"}, {{1, 0}, "B"}};
    EXPECT_EQ(anello.Normalizza(), StatoAnello::PochiVertici);
    anello.AggiungiVertice({1.005, 0}, "C");
    anello.AggiungiVertice({1, 1}, "D");
    EXPECT_EQ(anello.Normalizza(0.01), StatoAnello::Corretto);
    EXPECT_EQ(anello.Normalizza(0.01), StatoAnello::Pulito);

    // C has replaced its neighbour B, leaving A C D A. Starting from index 1 gives C D A C, and
    // reversing that keeps C in front: C A D C.
    anello.RuotaInizio(1);
    anello.InvertiVerso();
    std::string nomi;
    for (const RPVertex& vertice : anello.Vertici)
        nomi += vertice.Nome;
    EXPECT_EQ(nomi, "CADC");

    // There is no island 5, so a new one is added and its index 0 returned. Its single vertex then
    // makes the whole polygon count as having a degenerate island.
    EXPECT_EQ(anello.AggiungiVerticeSottopoligono(5, {}), 0);
    EXPECT_EQ(anello.Normalizza(), StatoAnello::IsolaDegenere);
}

TEST(Poligono, MeasuresAreTheSameOpenOrClosed)
{
    CPolig aperto = Elle;
    aperto.Vertici.pop_back();
    for (const CPolig& anello : {Elle, aperto}) {
        EXPECT_EQ(anello.CalcolaArea(), 12);
        EXPECT_EQ(anello.CalcolaPerimetro(), 16);
        // This is the mean of the six corners, 12 / 6 on both axes, not the centroid of the area,
        // which would be (5/3, 5/3). The repeated closing vertex must not weigh in.
        EXPECT_EQ(anello.CalcolaBaricentro(), Origine + (Punto2D{2, 2}));
        EXPECT_EQ(anello.ContienePunto(Origine + Punto2D{1, 2}), PosizionePunto::Interno);
        EXPECT_FALSE(anello.VerificaOrario());

        const auto incroci = anello.IntersezioniSegmento({Origine + Punto2D{-1, 3}, Origine + Punto2D{9, 3}});
        ASSERT_EQ(incroci.size(), 2u);
        EXPECT_NEAR(incroci[0].Distanza, 1, 1e-8);
        EXPECT_NEAR(incroci[1].Distanza, 3, 1e-8);
    }
}

TEST(Poligono, IslandsAreOutsideButTheirEdgeIsNot)
{
    using enum PosizionePunto;
    CPolig campo = Quadrato(0, 10, {Quadrato(1, 2), Quadrato(3, 8)});
    // At height 5, x = 5 falls inside the island from 3 to 8 and so is outside the field, while x
    // = 3, on that island's edge, still belongs to it.
    for (const auto& [x, attesa] : {std::pair{5, Esterno}, {9, Interno}, {3, Interno}, {10, SulBordo}, {11, Esterno}})
        EXPECT_EQ(campo.ContienePunto(Origine + Punto2D{1. * x, 5}, ConIsole::Si), attesa) << x;
    EXPECT_EQ(campo.ContienePunto(campo.TrovaPuntoInterno(0, ConIsole::Si).value(), ConIsole::Si), Interno);

    campo.UnisciSottopoligono();
    EXPECT_TRUE(campo.Isole.empty());
    EXPECT_EQ(campo.CalcolaArea(), 74);
}

TEST(Poligono, AFigureOfEightIsCutIntoItsLoops)
{
    EXPECT_FALSE(Elle.VerificaAutointersezioni());
    // The same eight is given with its crossing in the middle of two sides, at a vertex lying on
    // the other side, and at a point visited twice. Its loops are triangles of area 1 that run in
    // opposite directions.
    for (const CPolig& otto :
         {Anello({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), Anello({{0, 0}, {1, 1}, {2, 2}, {2, 0}, {0, 2}}),
          Anello({{1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}, {0, 0}})}) {
        EXPECT_TRUE(otto.VerificaAutointersezioni());
        const std::vector<CPolig> cappi = otto.RisolviAutointersezioni();
        ASSERT_EQ(cappi.size(), 2u);
        for (const CPolig& cappio : cappi)
            EXPECT_NEAR(cappio.CalcolaArea(), 1, 1e-8);
    }
}

TEST(Poligono, OffsetKeepsDirectionAndStartAndNeverTurnsInsideOut)
{
    EXPECT_NEAR(Elle.CalcolaOffset(-0.5).value().CalcolaArea(), 5, 1e-8);
    CPolig quadrato = Quadrato(0, 1);
    for (bool orario : {false, true}) {
        for (double distanza : {1., 0., -0.25}) {
            const CPolig offset = quadrato.CalcolaOffset(distanza).value();
            EXPECT_TRUE(PoligoniUguali(offset, Quadrato(-distanza, 1 + distanza), ConIsole::Si));
            EXPECT_EQ(offset.VerificaOrario(), orario);
            EXPECT_EQ(offset.TrovaVertice(Origine - Punto2D{distanza, distanza}), 0u);
        }
        // At -0.5 the unit square shrinks to a point. At -0.75 opposite sides would change places
        // and enclose a square of positive area, which must not be returned.
        for (double distanza : {-0.5, -0.75, -30., double(NAN)})
            EXPECT_FALSE(quadrato.CalcolaOffset(distanza)) << distanza;
        quadrato.InvertiVerso();
    }
}

TEST(Poligono, Relations)
{
    using enum Relazione;
    // EsternoOAttorno covers both a square touching at one corner and one that surrounds the first
    // polygon. The last triangle meets the border solely at the corners (0, 0) and (4, 4), yet
    // covers half the square.
    const std::pair<CPolig, Relazione> casi[] = {{Quadrato(5, 6), Separato},
                                                 {Quadrato(1, 2), Interno},
                                                 {Quadrato(0, 2), InternoSulBordo},
                                                 {Anello({{0, 0}, {4, 0}, {4, 4}}), InternoSulBordo},
                                                 {Quadrato(4, 6), EsternoOAttorno},
                                                 {Quadrato(-1, 5), EsternoOAttorno},
                                                 {Quadrato(4, 0), Uguale},
                                                 {Quadrato(2, 6), Incrociato},
                                                 {Anello({{0, 0}, {4, 4}, {9, -5}}), Incrociato}};
    for (const auto& [altro, attesa] : casi)
        EXPECT_EQ(RelazionePoligoni(Quadrato(0, 4), altro, ConIsole::Si), attesa);
}

TEST(Poligono, AnInnerPolygonComesBackWholeUnlessAnIslandTakesFromIt)
{
    CPolig interno = Quadrato(2, 8);
    interno.Nome = "Vigna";
    EXPECT_EQ(IntersecaPoligoni(interno, Quadrato(0, 10)).at(0).Nome, "Vigna");
    // The square from 2 to 8 has area 36, less 4 for the island.
    EXPECT_EQ(IntersecaPoligoni(Quadrato(0, 10, {Quadrato(4, 6)}), interno).at(0).CalcolaArea(ConIsole::Si), 32);

    CPolig guasto = interno;
    guasto.Vertici[1].Punto.X = NAN;
    for (const CPolig& altro : {CPolig{}, Quadrato(8, 9), Anello({{3, 3}, {4, 4}, {5, 5}}), guasto})
        EXPECT_TRUE(IntersecaPoligoni(interno, altro).empty());
}

} // namespace korvine
