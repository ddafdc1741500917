/*
 * Checks the lines that PercorriTrama lays inside closed rings, the scale that
 * ScalaAutomaticaTrama picks and the rings that ConcatenaAnelli joins from loose segments. Lati
 * turns rings of points into segments, and Tratti runs a pattern of one line over them and
 * collects the pieces in the order in which they are reported. Expected values are lengths, counts
 * or exact pieces.
 */
#include "cad/entities/Trama.h"

#include <gmock/gmock.h>

namespace korvine {
namespace {

using testing::ElementsAre;

// Large coordinates whose fractions have no exact binary form, so shapes moved here pick up
// rounding that the tests must bear.
constexpr Punto2D Utm{500000.1, 5000000.3};

std::vector<Segmento> Lati(const std::vector<std::vector<Punto2D>>& anelli, Punto2D origine = {})
{
    std::vector<Segmento> lati;
    // The index wraps, so the last point joins the first: a ring is given without repeating its
    // start.
    for (const auto& anello : anelli)
        for (std::size_t i = 0; i < anello.size(); ++i)
            lati.push_back({origine + anello[i], origine + anello[(i + 1) % anello.size()]});
    return lati;
}

std::vector<Punto2D> Quadrato(double da, double a)
{
    return {{da, da}, {a, da}, {a, a}, {da, a}};
}

std::vector<Segmento> Tratti(const std::vector<Segmento>& lati, const InfoLineaTratteggio& linea,
                             const OpzioniTrama& opzioni = {})
{
    std::vector<Segmento> tratti;
    PercorriTrama(lati, {.Nome = "PROVA", .Linee = {linea}}, opzioni, [&](const Segmento& t) { tratti.push_back(t); });
    return tratti;
}

TEST(Trama, LinesCoverTheInsideAndNothingElse)
{
    // Lines lie 1 apart, and one that runs along an edge counts at the bottom of a shape but not
    // at its top. The triangle is y wide at height y: 1 to 9 add up to 45, and the top edge of 10
    // is left out. The island takes 4 lines of 4 from 10 lines of 10, leaving 84.
    const struct {
        const char* Caso;
        std::vector<std::vector<Punto2D>> Anelli;
        double Angolo;
        double Lunghezza;
    } casi[] = {
        {"a corner on the first line", {{{0, 10}, {10, 10}, {5, 0}}}, 0, 45},
        {"an island", {Quadrato(0, 10), Quadrato(2, 6)}, 0, 84},
        {"separate rings", {Quadrato(0, 2), Quadrato(20, 23)}, 0, 13},
        {"edges on the lines", {{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}}, 0, 20},
        {"upright lines", {Quadrato(0, 10), Quadrato(2, 6)}, 5 * AngoloRetto, 84},
    };
    for (const auto& caso : casi)
        for (const Punto2D origine : {Punto2D{}, Utm}) {
            double totale = 0;
            for (const Segmento& tratto :
                 Tratti(Lati(caso.Anelli, origine), {.DeltaY = 1}, {.Origine = origine, .Angolo = caso.Angolo}))
                totale += Lunghezza(tratto.Vettore());
            EXPECT_NEAR(totale, caso.Lunghezza, 1e-6) << caso.Caso;
        }
}

TEST(Trama, TheLimitCountsTheLinesInTheWindowAndSaysWhenItLeavesSomeOut)
{
    // A field of 900 by 1,500 m with rows 1 m apart, running east: 1,500 lines against a limit of 1,000.
    const std::vector<Segmento> campo = Lati({{{0, 0}, {900, 0}, {900, 1500}, {0, 1500}}}, Utm);
    const auto righe = [&](std::optional<Rettangolo> finestra) {
        int quante = 0;
        const bool intera = PercorriTrama(campo, {.Nome = "PROVA", .Linee = {{.DeltaY = 1}}},
                                          {.Origine = Utm, .LimiteLinee = 1000, .Finestra = finestra},
                                          [&](const Segmento&) { ++quante; });
        return std::pair(quante, intera);
    };
    EXPECT_EQ(righe(std::nullopt), std::pair(1000, false));
    // Rows 0 to 500 fall in this window, 501 in number and under the limit, so the answer is whole
    // although the field has 1,500.
    const Rettangolo sud = Rettangolo::DaAngoli(Utm + Punto2D{-10, -10}, Utm + Punto2D{910, 500.5});
    EXPECT_EQ(righe(sud), std::pair(501, true));
    EXPECT_EQ(righe(Rettangolo::DaAngoli(Utm + Punto2D{-10, -10}, Utm + Punto2D{910, 1510})).second, false);
}

TEST(Trama, DashesKeepThePhaseOfTheOriginHoweverFarItIs)
{
    using enum TipoTratto;
    // One period is 5 + 2 + 0 + 2 = 9: a dash from 0 to 5, a dot at 7, the next dash from 9. Rows
    // 10 apart leave a single one in the box below.
    const InfoLineaTratteggio linea{
        .DeltaY = 10, .LunghezzaTotale = 9, .Tratti = {{Linea, 5}, {Spazio, 2}, {Punto, 0}, {Spazio, 2}}};
    const auto lati = Lati({{{3, -1}, {13, -1}, {13, 1}, {3, 1}}});
    // The three origins lie whole periods apart, so the cut at 3 to 13 finds the same pieces.
    for (const double x : {0.0, 9.0, -9e6})
        EXPECT_THAT(Tratti(lati, linea, {.Origine = {x, 0}}),
                    ElementsAre(Segmento{{3, 0}, {5, 0}}, Segmento{{7, 0}, {7, 0}}, Segmento{{9, 0}, {13, 0}}));
    EXPECT_THAT(Tratti(lati, linea, {.Continua = true}), ElementsAre(Segmento{{3, 0}, {13, 0}}));
    EXPECT_THAT(Tratti(lati, linea, {.Finestra = Rettangolo{{8, -5}, {11, 5}}}),
                ElementsAre(Segmento{{9, 0}, {11, 0}}));
}

TEST(Trama, WorkIsBounded)
{
    const auto lati = Lati({Quadrato(0, 1e6)});
    // Rows this close would number a thousand million; with no limit given, the walk ends after
    // 1,000.
    EXPECT_EQ(Tratti(lati, {.DeltaY = 0.001}).size(), 1000);
    EXPECT_TRUE(Tratti(lati, {.DeltaY = 0}).empty());
    EXPECT_TRUE(Tratti(lati, {.DeltaY = 1e-300}).empty());
    EXPECT_TRUE(Tratti(Lati({Quadrato(0, NAN)}), {.DeltaY = 1}).empty());
}

TEST(Trama, AutomaticScaleFitsTenLines)
{
    const InfoModelloTratteggio modello{.Nome = "PROVA", .Linee = {{.DeltaY = 0.125}}};
    // Ten lines across the side of 40 need a spacing of 4, which is 32 times 0.125. A flat box
    // gets a tiny scale above zero instead.
    EXPECT_EQ(ScalaAutomaticaTrama({{0, 0}, {100, 40}}, modello), 32);
    EXPECT_EQ(ScalaAutomaticaTrama({{0, 0}, {100, 0}}, modello), 0.00001);
}

TEST(Trama, SegmentsInAnyOrderMakeTheirRings)
{
    std::vector<Segmento> lati = Lati({Quadrato(0, 10), Quadrato(2, 6)});
    // One side now runs backwards and the two squares are mixed in the list. The second ring
    // starts with its first segment in that order, from (2, 6) to (2, 2), and keeps that
    // direction.
    std::swap(lati[1].Inizio, lati[1].Fine);
    std::swap(lati[2], lati[7]);
    std::swap(lati[1], lati[3]);
    EXPECT_THAT(ConcatenaAnelli(lati),
                ElementsAre(Quadrato(0, 10), std::vector<Punto2D>{{2, 6}, {2, 2}, {6, 2}, {6, 6}}));
}

} // namespace
} // namespace korvine
