#include "ProvaTaglio.h"
#include "cad/entities/Punti.h"

namespace korvine {
namespace {

struct Offset : ProvaTaglio {
    /// Nothing when no copy is made.
    static std::string Copia(const QString& distanza, Punto2D presa, Punto2D lato)
    {
        const Testi dopo = Dopo(Comando::Offset, {presa, lato}, distanza);
        return dopo.size() > Disegno().size() ? dopo.back() : "";
    }
};

TEST_F(Offset, TheSideAloneDecidesWhereALineGoes)
{
    Linea({0, 0, 1}, {10, 0, 2});
    EXPECT_EQ(Copia("-5", {5, 0}, {5, -1}), "L 0,-5,1 10,-5,2");
    EXPECT_EQ(Copia("5", {5, 0}, {-3, 0}), "L 0,5,1 10,5,2");
}

TEST_F(Offset, CurvesThatWouldVanishAreRefused)
{
    ArcoTra(30, 150);
    EllisseTra(180, 360);
    EXPECT_EQ(Copia("4", {0, 10}, {0, -9}), "A 6 30..150");
    EXPECT_EQ(Copia("10", {0, 10}, {0, 9}), "");
    EXPECT_EQ(Copia("6", {0, -5}, {0, -6}), "E 16 180..360");
    EXPECT_EQ(Copia("6", {0, -5}, {9, 0}), "");
    EXPECT_EQ(utente.Righe.count("Impossibile effettuare l'offset"), 2);
}

TEST_F(Offset, TheNumberZeroGrowsACircleAndShrinksAnEllipse)
{
    CreaEntitaCerchioRaggio({}, Origine, 20);
    EllisseTra(0, 360);
    Avvia(Comando::Offset);
    Clic({50, 50});
    Clic({50, 52});
    for (const Punto2D presa : {Punto2D{20, 0}, {10, 0}}) {
        Clic(presa);
        InoltraRiga("x");
        InoltraRiga("0");
    }
    EXPECT_EQ(Disegno(), (Testi{"C 20", "E 10 0..360", "C 22", "E 8 0..360"}));
    EXPECT_EQ(utente.Righe.count("Lato non valido - Reinserirlo"), 2);
}

TEST_F(Offset, PolylinesKeepSharpCornersAndLoseTheirLoops)
{
    const struct {
        std::vector<Vertice> Vertici;
        const char* Distanza;
        Punto2D Lato;
        const char* Attesa;
    } casi[] = {
        {{{{0, 0}}, {{10, 0}}, {{10, 0}}, {{10, 10}}}, "2", {5, 5}, "O 0,2 8,2 8,10"},
        {{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}}, "6", {5, 5}, "O 6,6 4,6 4,4 6,4 6,6 closed"},
        {{{{1, 0}}, {{9, 0}}, {{9, 9}}, {{0, 9}}, {{0, 0}}, {{1, 0}}},
         "1",
         {5, -1},
         "O 1,-1 10,-1 10,10 -1,10 -1,-1 1,-1 closed"},
        // A chamfer too short to survive: in the middle, and where a ring starts.
        {{{{0, 0, 1}}, {{9, 0, 2}}, {{10, 1, 3}}, {{10, 10, 4}}}, "3", {5, 1}, "O 0,3,1 7,3,2 7,10,4"},
        {{{{1, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 1}}, {{1, 0}}}, "3", {5, 1}, "O 3,3 7,3 7,7 3,7 3,3 closed"},
    };
    for (const auto& caso : casi) {
        AzzeraDatabase();
        Polilinea(caso.Vertici);
        EXPECT_EQ(Copia(caso.Distanza, {5, 0}, caso.Lato), caso.Attesa);
    }

    AzzeraDatabase();
    Polilinea({{{0, 0}}, {{10, 1}}, {{10.5, 6}}, {{11, 1}}, {{20, 0}}});
    EXPECT_EQ(std::ranges::count(Copia("2", {0, 0}, {5, -5}), ','), 4);
}

TEST_F(Offset, APolylineCopyFollowsItsArcs)
{
    // A half circle below its chord, copied 2 outwards: a ring of radius 7 about (5, 0), not the chord moved down.
    Polilinea({{{0, 0}, 1}, {{10, 0}}});
    const QStringList vertici = QString::fromStdString(Copia("2", {5, -5}, {5, -10})).split(' ').mid(1);
    ASSERT_GT(vertici.size(), 100);
    for (const QString& vertice : vertici) {
        const QStringList xy = vertice.split(',');
        EXPECT_NEAR(CalcolaDistanza({xy[0].toDouble(), xy[1].toDouble()}, {5, 0}), 7, 0.01) << vertice.toStdString();
    }
}

TEST_F(Offset, ARefusedOrAbandonedPickLeavesNoMark)
{
    CreaEntitaPunto({}, Origine);
    Polilinea({{{5, 0}}, {{9, 0}}});
    Avvia(Comando::Offset);
    InoltraRiga("1");
    Clic({0, 0});
    EXPECT_TRUE(utente.Righe.contains("Impossibile effettuare l'offset dell'entità selezionata"));
    Clic({7, 0});
    EXPECT_TRUE(Database.ListaEntita.Ultimo().Selezionata());
    InoltraEsc();
    EXPECT_TRUE(std::ranges::none_of(Database.ListaEntita, &InfoEntita::Selezionata));
}

} // namespace
} // namespace korvine
