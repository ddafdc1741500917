/*
 * Checks hatches made from selected boundaries and the filling of areas with islands. The tests
 * store boundaries as polylines or areas, have the hatch or the area painted on a recording target
 * and look at the rings or lines that reach it. Rings arrive without their closing point, so they
 * have one point fewer than the closed outlines given here.
 */
#include "cad/entities/Riempimenti.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Generi.h"
#include "cad/entities/PittoreDiProva.h"
#include "cad/entities/Polilinee.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using Riempimenti = ProvaDisegno;

const std::vector<Punto3D> Campo{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
const std::vector<Punto3D> Stagno{{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};

TEST_F(Riempimenti, AHatchIsMadeFromTheSelectionAndUndoneWhole)
{
    CreaEntitaCerchioRaggio({.Selezione = Selezionato}, {}, 5);
    // The circle alone gives no boundary, so there is no hatch and no record is left behind.
    EXPECT_FALSE(CreaTratteggioDaSelezione({}, {}));
    EXPECT_EQ(Database.ListaEntita.Conta(), 1);

    CreaPolilinea({.Selezione = Selezionato}, Campo);
    CreaPolilinea({.Selezione = Selezionato}, Stagno);
    // A third outline, not selected: if the hatch took it there would be three rings and not two.
    CreaPolilinea({}, Stagno);
    const int prima = Database.ListaEntita.Conta();
    // The hatch is appended, so its head gets the index that equals the count before it.
    ASSERT_EQ(
        CreaTratteggioDaSelezione({.Operazione = NuovaOperazione(Comando::Tratteggio)}, {.Modello = RiempimentoSolido}),
        prima);
    PittoreDiProva pittore;
    DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(prima));
    EXPECT_THAT(pittore.Anelli, testing::ElementsAre(testing::SizeIs(4), testing::SizeIs(4)));

    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaEntita.Conta(), prima);
}

TEST_F(Riempimenti, AHatchFollowsTheArcsOfItsBoundary)
{
    // Within the chords of the painters' precision, south of the equator.
    const double scarto = 60 * (1 - std::cos(PassoCurva(100) / 2));
    const Punto3D centro{712050, 8123030, 0};
    const auto a = [&](double x, double y) { return centro + Punto3D{x, y, 0}; };
    // A bulge of 0.2 on a chord of 40 rises 0.2 * 20 = 4, and the radius is (20 * 20 + 4 * 4) / 8
    // = 52. Drawn the other way round, the same side needs the opposite sign.
    const struct {
        const char* Nome;
        std::vector<Vertice> Vertici;
        Rettangolo Ingombro;
        double Perimetro;
    } casi[] = {
        {"pivot of two halves",
         {{a(60, 0), 1}, {a(-60, 0), 1}, {a(60, 0)}},
         {centro.XY() - Punto2D{60, 60}, centro.XY() + Punto2D{60, 60}},
         2 * PiGreco * 60},
        // A field whose east side bulges 4 m: an arc of radius 52 over a chord of 40.
        {"bulging side",
         {{a(0, 0)}, {a(40, 0), 0.2}, {a(40, 40)}, {a(0, 40)}, {a(0, 0)}},
         {a(0, 0).XY(), a(44, 40).XY()},
         120 + 104 * std::asin(20.0 / 52)},
        {"the same field the other way round",
         {{a(0, 0)}, {a(0, 40)}, {a(40, 40), -0.2}, {a(40, 0)}, {a(0, 0)}},
         {a(0, 0).XY(), a(44, 40).XY()},
         120 + 104 * std::asin(20.0 / 52)},
    };
    for (const auto& caso : casi) {
        // Each case starts from an empty list, or the outline still selected from the case before
        // would join the new hatch.
        SvuotaElenco(Database.ListaEntita);
        CreaPolilinea({.Selezione = Selezionato}, caso.Vertici);
        const std::optional<int> testa = CreaTratteggioDaSelezione({}, {.Modello = RiempimentoSolido});
        ASSERT_TRUE(testa) << caso.Nome;
        EXPECT_EQ(utente.UltimaRiga(), "1 entità valide") << caso.Nome;
        PittoreDiProva pittore;
        DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(*testa));
        ASSERT_EQ(pittore.Anelli.size(), 1) << caso.Nome;
        Rettangolo ingombro;
        double perimetro = 0;
        const std::vector<Punto2D>& anello = pittore.Anelli.front();
        for (std::size_t i = 0; i < anello.size(); ++i) {
            ingombro.Includi(anello[i]);
            // The remainder joins the last point to the first, since the ring does not repeat it.
            perimetro += CalcolaDistanza(anello[i], anello[(i + 1) % anello.size()]);
        }
        for (const auto& [trovato, atteso] :
             {std::pair{ingombro.Min, caso.Ingombro.Min}, {ingombro.Max, caso.Ingombro.Max}}) {
            EXPECT_NEAR(trovato.X, atteso.X, scarto) << caso.Nome;
            EXPECT_NEAR(trovato.Y, atteso.Y, scarto) << caso.Nome;
        }
        // The length catches what the box cannot, such as an arc replaced by straight sides
        // through its outermost point.
        EXPECT_NEAR(perimetro, caso.Perimetro, 0.01) << caso.Nome;
    }
}

TEST_F(Riempimenti, AnAreaIsFilledAroundItsIslandsInItsFillColour)
{
    constexpr Colore Verde = 0x00C000;
    const auto disegna = [&](int modello) {
        const int area = CreaArea({}, {.Modello = modello, .Tinta = Verde}, Campo);
        CreaIsola(area, {}, Stagno);
        PittoreDiProva pittore;
        DisegnaTratteggio(pittore, Database.ListaEntita.EntitaIn(area));
        return pittore;
    };
    EXPECT_EQ(disegna(RiempimentoSolido).Anelli.size(), 2);
    // Ten lines 4 apart, two of which the island cuts.
    EXPECT_EQ(disegna(CercaTratteggio("ORIZZONTALE")).TinteLinee, std::vector<Colore>(12, Verde));
    // An index just past the last pattern paints nothing.
    EXPECT_TRUE(disegna(Database.ListaModelliTratteggio.Conta()).Linee.empty());
}

} // namespace
} // namespace korvine
