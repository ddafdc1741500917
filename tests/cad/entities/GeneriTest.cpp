/*
 * Checks what the makers of entities store, count, measure and paint, whatever the kind of entity.
 * In and EntitaIn shorten the building and reading of records near a far origin, and
 * AttendiIngombro compares a box with corners given from that origin. Painting goes either to a
 * recording target or to PittoreRecord, which turns what is drawn into new records of the drawing.
 */
#include "cad/entities/Generi.h"

#include "PittoreDiProva.h"
#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/entities/Aree.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreRecord.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Tratti.h"
#include "geometry/AttesePunti.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using Generi = ProvaDisegno;

constexpr Colore Rossa = ColoreRgb(255, 0, 0);
constexpr Colore Gialla = ColoreRgb(255, 255, 0);

Punto3D In(double x, double y, double z = 0)
{
    return ConQuota(InUtm(x, y), z);
}

Entita EntitaIn(int indice)
{
    return Database.ListaEntita.EntitaIn(indice);
}

void AttendiIngombro(const Estensione& estensione, Punto2D minimo, Punto2D massimo)
{
    AttendiPunti(std::vector{estensione.Pianta.Min, estensione.Pianta.Max}, {minimo, massimo});
}

TEST_F(Generi, MakersCountMeasureAndAreUndoneTogether)
{
    CreaEntitaLinea({}, In(4, 0, 7), In(0, 3, 2));
    // A working record is stored but neither counted nor measured: the box stops at 4,3 and not at
    // 99,99.
    CreaEntitaLinea({.Selezione = RecordDiLavoro}, {}, In(99, 99));
    EXPECT_EQ(Database.ContatoreEntita, 1);
    AttendiIngombro(Database.EstensioniDisegno, {0, 0}, {4, 3});
    EXPECT_EQ(Database.EstensioniDisegno.MinZ, 2);
    EXPECT_FALSE(NomeUltimaOperazione());

    // Area, island and circle share the attributes of one operation, so a single undo takes them
    // all. The line and the working record were made outside any operation and stay.
    const Attributi attributi = AttributiCorrenti(NuovaOperazione(Comando::Area));
    const int area = CreaArea(attributi, {}, std::vector{In(0, 0), In(20, 0), In(20, 20)});
    CreaIsola(area, attributi, std::vector{In(9, 1), In(12, 1), In(12, 4), In(9, 1)});
    CreaEntitaCerchioRaggio(attributi, In(0, 0), 5);
    EXPECT_EQ(EntitaIn(area).Seguito().size(), 3);
    EXPECT_EQ(EntitaIn(area)->Figli.size(), 4);
    // Line, area and circle; the island belongs to its area and adds nothing to the count.
    EXPECT_EQ(Database.ContatoreEntita, 3);
    AttendiIngombro(Database.EstensioniDisegno, {-5, -5}, {20, 20});

    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaEntita.Conta(), 2);
    EXPECT_FALSE(NomeUltimaOperazione());
}

TEST_F(Generi, AnEntityDrawnByHandChangesTheDrawingAndAGeneratedOneDoesNot)
{
    Database.DisegnoModificato = false;
    CreaEntitaLinea({.Selezione = RecordDiLavoro}, {}, In(99, 99));
    // This mark tells a generated entity from one drawn by hand, and it leaves the drawing
    // unmodified.
    CreaEntitaLinea({.Marca = '*'}, In(1, 1), In(2, 2));
    EXPECT_FALSE(Database.DisegnoModificato);
    CreaEntitaPunto({}, In(3, 3));
    EXPECT_TRUE(Database.DisegnoModificato);
}

TEST_F(Generi, CurvesAreBoxedExactly)
{
    // The arc leaves 4,3, passes the top, the left and the bottom and stops at 4,-3, so its box
    // ends at 4 on the right and not at the radius, 5.
    AttendiIngombro(EstensioneEntita(EntitaIn(CreaEntitaArco({}, In(0, 0), InUtm(0, 5), InUtm(4, 3), InUtm(4, -3)))),
                    {-5, -5}, {4, 5});
    // Equal start and end angles stand for a whole turn.
    AttendiIngombro(EstensioneEntita(EntitaIn(CreaEntitaEllisse({}, {Utm, {0, 4}, 0.5, 1, 1}))), {-2, -4}, {2, 4});
    // The first half circle, of radius 2, rises above its chord and the second, of radius 3, hangs
    // below, hence a box from -3 to 2.
    const std::vector<Vertice> vertici{{In(0, 0), -1}, {In(4, 0), 1}, {In(10, 0)}};
    AttendiIngombro(EstensioneEntita(EntitaIn(CreaPolilinea({}, vertici))), {0, -3}, {10, 2});
}

TEST_F(Generi, CurvesAreStoredInTheirNormalForm)
{
    const Arco arco = ArcoDi(EntitaIn(CreaEntitaArcoAngoli({}, {Utm, 1, -1, 1})).Testa());
    // The start is brought within the first turn and the end kept after it: -1..1 becomes one turn
    // less 1 to one turn plus 1.
    EXPECT_NEAR(arco.Inizio, AngoloGiro - 1, 1e-12);
    EXPECT_NEAR(arco.Fine, AngoloGiro + 1, 1e-12);

    // Three points on a line have no circle.
    EXPECT_FALSE(CreaCerchio3Punti({}, In(0, 0), In(1, 1), In(3, 3)));
    const Entita cerchio = EntitaIn(CreaCerchio3Punti({}, In(0, 0, 8), In(10, 0), In(5, 5)).value());
    // The height comes from the first point alone, 8.
    EXPECT_EQ(cerchio->P1, In(5, 0, 8));
    EXPECT_EQ(cerchio->RaggioAltezza, 5);

    const int ellisse = CreaEntitaEllisse({}, {Utm, {1, 0}, 2}, 8);
    // A ratio of 2 makes the given axis the shorter one, so the axes change places: the long one
    // becomes 0,2 and the elevation stays 8.
    EXPECT_TRUE(NormalizzaEllisse(ellisse));
    EXPECT_EQ(EntitaIn(ellisse)->P1, In(0, 0, 8));
    EXPECT_EQ(EntitaIn(ellisse)->P2, (Punto3D{0, 2, 0}));
    // Nothing is left to do the second time; index 0 is an arc and -1 no entity at all.
    EXPECT_FALSE(NormalizzaEllisse(ellisse) || NormalizzaEllisse(0) || NormalizzaEllisse(-1));
}

TEST_F(Generi, EachPieceHasItsOwnColourAndAFrozenEntityNone)
{
    const int layer = Database.ListaLayer.Aggiungi({.Nome = "A", .ValoreColore = Gialla});
    CreaTestaPolilinea({.Layer = layer});
    CreaVerticePolilinea({.Layer = layer}, {In(0, 0)});
    CreaVerticePolilinea({.Layer = layer}, {In(1, 0)});
    CreaVerticePolilinea({.Tinta = Rossa}, {In(2, 0)});
    CreaVerticePolilinea({.Tinta = Impostazioni.ColoreSfondo}, {In(3, 0)});
    CreaEntitaLinea({.StatoLayer = 1}, In(0, 0), In(1, 1));
    for (const Genere genere : {Genere::Area, Genere::Faccia3D}) {
        CreaTestaEntita(genere, {.Layer = layer}, {});
        CreaVerticeEntita(genere, {.Tinta = Rossa}, In(0, 0), In(1, 0));
    }

    PittoreDiProva pittore;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        DisegnaEntita(pittore, entita);
    // A polyline segment takes the colour of the vertex it ends at: yellow, red, then white in
    // place of the background colour. The frozen line paints nothing. The area's edge shows its
    // own red, the face's edge the yellow of its head.
    EXPECT_THAT(pittore.TinteLinee, testing::ElementsAre(Gialla, Rossa, Bianco, Rossa, Gialla));
}

TEST_F(Generi, SmoothingRoundsEveryCorner)
{
    const std::vector<Punto2D> quadrato{Utm, InUtm(8, 0), InUtm(8, 8), InUtm(0, 8), Utm};
    const auto curva = [&](int vertici) {
        return CalcolaPuntiPolilineaCurva(EntitaIn(CreaPolilinea({}, std::span(quadrato).first(vertici))));
    };
    EXPECT_EQ(curva(0).size(), 0);
    EXPECT_EQ(curva(1).size(), 1);
    EXPECT_EQ(curva(2).size(), 3);
    // At 0.5 the four rounded corners meet at the middles of the sides: four times 16 steps and
    // the starting point make 65.
    for (const auto& [frazione, punti] : {std::pair{0.5, 65}, {0.6, 66}}) {
        Impostazioni.ArrotondamentoPolilinee = frazione;
        const std::vector<Punto3D> chiusa = curva(5);
        EXPECT_EQ(chiusa.size(), punti);
        EXPECT_EQ(chiusa.front(), chiusa.back());
    }

    Impostazioni.ArrotondamentoPolilinee = 0.5;
    Impostazioni.PrecisionePolilineeCurve = 1;
    // At precision 1 the corner at 8,0 is a curve of two steps from 4,0 to 8,4, whose middle is a
    // quarter of each end plus half the corner: 7,1.
    AttendiPunti(curva(3), {{0, 0}, {4, 0}, {7, 1}, {8, 4}, {8, 8}});
    Impostazioni.PrecisionePolilineeCurve = 255;
    EXPECT_EQ(curva(3).size(), 3 + 512);
}

TEST_F(Generi, AnExplodedCircleIsAClosedPolylineOfTheSameLinetype)
{
    PittoreRecord pittore({.TipoLinea = 1, .Marca = '*'}, 12);
    DisegnaCerchio(pittore, {Utm, 10});

    const Entita polilinea = EntitaIn(0);
    EXPECT_EQ(polilinea.Seguito().size(), 401);
    EXPECT_TRUE(polilinea->Chiusa());
    EXPECT_EQ(polilinea->ValoreTipoLinea, 1);
    EXPECT_EQ(polilinea->Marca, '*');
    // The last vertex repeats the first, due east of the centre, at the height given to the
    // painter.
    EXPECT_EQ(polilinea.Seguito().back().P1, In(10, 0, 12));
}

} // namespace
} // namespace korvine
