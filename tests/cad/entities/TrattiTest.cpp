/*
 * Checks how line types break segments, polylines, arcs and ellipses into dashes, dots and
 * crosses, and how point symbols and chords are drawn. The fixture adds line types to Database and
 * draws into a shared painter, which AttendiLinee empties after each comparison. Drawing also
 * depends on Impostazioni and on the painter's pen style and view, so several tests change these
 * between calls.
 */
#include "cad/entities/Tratti.h"

#include "PittoreDiProva.h"
#include "cad/core/Database.h"
#include "cad/entities/Punti.h"
#include "geometry/AttesePunti.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using enum TipoTratto;

class Tratti : public ProvaDisegno {
protected:
    // Returns the place of the new type in the list, which the drawing functions take as their
    // line type.
    static int Tipo(std::vector<InfoElementoTipoLinea> elementi)
    {
        return Database.ListaTipiLinea.Aggiungi({.Nome = "PROVA", .Elementi = std::move(elementi)});
    }

    /// Expects the ends of the lines drawn, relative to `Utm`, and forgets them.
    void AttendiLinee(const std::vector<Punto2D>& attesi)
    {
        std::vector<Punto2D> estremi;
        // Taking the list away leaves the painter empty, so the next check sees only what is drawn
        // after this one.
        for (const Segmento& linea : std::exchange(pittore.Linee, {}))
            estremi.insert(estremi.end(), {linea.Inizio, linea.Fine});
        AttendiPunti(estremi, attesi);
    }

    PittoreDiProva pittore;
    // A period of 3: 2 drawn, 1 left out.
    const int tratteggiata = Tipo({{Linea, 2}, {Spazio, 1}});
};

TEST_F(Tratti, LaysDashesDotsAndCrossesAlongASegment)
{
    DisegnaSegmentoTipoLinea(pittore, {Utm, InUtm(7, 0)}, tratteggiata);
    // The third dash would run from 6 to 8 and is cut at the end of the segment.
    AttendiLinee({{0, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}});

    Impostazioni.ScalaTipoLinea = 2;
    // At scale 2 the dot is at 0, the gap ends at 2, and the cross has arms of 1 around 3. It ends
    // at 4, so the next dot comes at 6.
    DisegnaSegmentoTipoLinea(pittore, {Utm, InUtm(0, 7)}, Tipo({{Punto, 0}, {Spazio, 1}, {Croce, 0.5}, {Spazio, 1}}));
    AttendiLinee({{0, 2}, {0, 4}, {1, 3}, {-1, 3}});
    AttendiPunti(pittore.Puntini, {{0, 0}, {0, 6}});
}

TEST_F(Tratti, DrawsOneStrokeWhereNoPatternApplies)
{
    const auto attendiIntero = [&](int tipoLinea) {
        DisegnaSegmentoTipoLinea(pittore, {Utm, InUtm(9, 0)}, tipoLinea);
        AttendiLinee({{0, 0}, {9, 0}});
    };
    // A scale of 10 would show in the result if a pattern were laid at all.
    Impostazioni.ScalaTipoLinea = 10;
    for (const int tipoLinea : {TrattoContinuo, 0, 1, 999, Tipo({{Spazio, 0}}), Tipo({{Linea, LunghezzaContinua}}),
                                Tipo({{Linea, LunghezzaContinua}, {Spazio, 1}})})
        attendiIntero(tipoLinea);

    // Each of these three conditions alone is enough for a whole stroke; the one before is undone
    // first.
    Impostazioni.ScalaTipoLinea = 0;
    attendiIntero(tratteggiata);
    Impostazioni.ScalaTipoLinea = 1;
    pittore.Stile = StilePenna::Punteggiato;
    attendiIntero(tratteggiata);
    pittore.Stile = StilePenna::Continuo;
    Impostazioni.ModoBozza = true;
    attendiIntero(tratteggiata);
}

TEST_F(Tratti, GoesOnUnbrokenPastTheLimit)
{
    Impostazioni.LimiteTipoLinea = 4;
    DisegnaSegmentoTipoLinea(pittore, {Utm, InUtm(100, 0)}, tratteggiata);
    // Gaps count too: dash, gap, dash, gap make 4, and the rest from 6 is one stroke.
    AttendiLinee({{0, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {100, 0}});
}

TEST_F(Tratti, AWindowGetsOnlyTheDashesNearItInTheirPlaces)
{
    pittore.Inquadrato = {{InUtm(30001, -1), InUtm(30002, 1)}, 0.01};
    DisegnaSegmentoTipoLinea(pittore, {Utm, InUtm(60000, 0)}, tratteggiata);
    // The drawn stretch reaches 3 past the window on both sides, from 29998 to 30005. The dash
    // that begins at 29997 is therefore cut, but the others stay where the full line has them.
    AttendiLinee({{29998, 0}, {29999, 0}, {30000, 0}, {30002, 0}, {30003, 0}, {30005, 0}});

    DisegnaSegmentoTipoLinea(pittore, {InUtm(0, 9), InUtm(60000, 9)}, tratteggiata);
    DisegnaCerchio(pittore, {Utm, 10});
    EXPECT_TRUE(pittore.Linee.empty() && pittore.Curve.empty());
}

TEST_F(Tratti, ThePatternRunsOnAroundCorners)
{
    DisegnaListaPunti(pittore, std::vector{Utm, InUtm(1.5, 0), InUtm(1.5, 1), InUtm(4, 1)}, tratteggiata);
    // The first dash spends 1.5 before the corner and 0.5 after it. The gap also turns a corner,
    // and the second dash starts at (2, 1).
    AttendiLinee({{0, 0}, {1.5, 0}, {1.5, 0}, {1.5, 0.5}, {2, 1}, {4, 1}});
}

TEST_F(Tratti, DashesCoverTheirShareOfACurve)
{
    DisegnaArco(pittore, {Utm, 10, 1, 1.7}, tratteggiata);
    ASSERT_EQ(pittore.Curve.size(), 3);
    // On a radius of 10, a dash of 2 takes 0.2 radians and a gap 0.1, so dashes start at 1, 1.3
    // and 1.6. The last is cut at 1.7.
    EXPECT_NEAR(pittore.Curve[1].Inizio, 1.3, 1e-9);
    EXPECT_NEAR(pittore.Curve[2].Ampiezza(), 0.1, 1e-9);

    const Ellisse ellisse{Utm, {300, 400}, 0.5, 5.5, 1};
    DisegnaEllisse(pittore, ellisse, tratteggiata);
    double coperto = 0;
    for (const Segmento& linea : pittore.Linee)
        coperto += Lunghezza(linea.Vettore());
    // Dashes make up 2 of each 3. A last period cut short shifts the sum by at most 2/3, within
    // the tolerance of 1.
    EXPECT_NEAR(coperto, CalcolaLunghezzaArcoEllisse(ellisse, 100) * 2 / 3, 1);
}

TEST_F(Tratti, ChordsFollowThePrecisionAndEndOnTheEndPoint)
{
    // Precision above 100 adds no more chords, and even 1 leaves two for the half circle.
    for (const auto& [precisione, corde] : {std::pair{100, 200}, {250, 200}, {90, 19}, {1, 2}}) {
        Impostazioni.PrecisioneCerchi = precisione;
        pittore.Linee.clear();
        DisegnaCorde(pittore, ComeEllisse(Arco{Utm, 10, 0, PiGreco}));
        ASSERT_EQ(pittore.Linee.size(), corde) << precisione;
        AttendiPunto(pittore.Linee.back().Fine, {-10, 0});
    }
}

TEST_F(Tratti, PointSymbolsCombineAFigureWithItsFrames)
{
    // A figure adds to frames of 32, a circle, and 64, a square of four lines: 100 is 64 + 32 + 4,
    // so five lines and a circle. 37 asks for a figure 5 that does not exist and becomes a bare
    // dot, without its circle.
    const std::array<int, 4> casi[] = {// code, lines, circles, dots
                                       {0, 0, 0, 1},  {1, 0, 0, 0},  {-3, 2, 0, 0},  {7, 0, 0, 1},   {32, 0, 1, 1},
                                       {37, 0, 0, 1}, {65, 4, 0, 0}, {100, 5, 1, 0}, {-128, 0, 0, 1}};
    for (const auto& [stile, linee, cerchi, puntini] : casi) {
        PittoreDiProva simbolo;
        DisegnaSimboloPunto(simbolo, Utm, stile, -1);
        EXPECT_EQ(std::tuple(simbolo.Linee.size(), simbolo.Curve.size(), simbolo.Puntini.size()),
                  std::tuple(linee, cerchi, puntini))
            << stile;
        EXPECT_EQ(simbolo.Stile, StilePenna::Continuo);
    }

    // Size 10 times 0.2 gives 2: the circle's diameter and the length of each arm of the plus.
    pittore.Inquadrato = {{InUtm(-9, -9), InUtm(9, 9)}, 0.2};
    DisegnaSimboloPunto(pittore, Utm, SimboloCerchio | SimboloPiu, 10);
    AttendiLinee({{-2, 0}, {2, 0}, {0, -2}, {0, 2}});
    EXPECT_DOUBLE_EQ(pittore.Curve.at(0).Asse.X, 1);
}

} // namespace
} // namespace korvine
