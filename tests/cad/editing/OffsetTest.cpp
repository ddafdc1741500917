#include "ProvaTaglio.h"
#include "cad/entities/Punti.h"
#include "geometry/Distanze.h"
#include "geometry/Intersezioni.h"
#include "geometry/Poligono.h"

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
        {{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}}, "4", {5, 5}, "O 4,4 6,4 6,6 4,6 4,4 closed"},
        // At no distance, open or closed, the copy lies on its source.
        {{{{0, 0}}, {{10, 0}}, {{10, 10}}}, "0", {5, 5}, "O 0,0 10,0 10,10"},
        {{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 0}}}, "0", {5, 5}, "O 0,0 10,0 10,10 0,0 closed"},
        // Wider than the square: a copy turned inside out would lie 4 from its sides.
        {{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}}, "6", {5, 5}, ""},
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
}

TEST_F(Offset, AnOutlineThatCrossesItselfIsRefused)
{
    // Two vertices of a square swapped: a bow tie, whose copy would grow one lobe across the other.
    Polilinea({{{0, 0}}, {{10, 0}}, {{0, 10}}, {{10, 10}}, {{0, 0}}});
    EXPECT_EQ(Copia("1", {5, 0}, {5, 1}), "");
    EXPECT_EQ(Copia("1", {5, 0}, {5, -1}), "");
    EXPECT_EQ(utente.Righe.count("Impossibile effettuare l'offset"), 2);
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

Punto2D Ruota(Punto2D punto, double gradi)
{
    const Punto2D verso = Versore(gradi * PiGreco / 180);
    return {punto.X * verso.X - punto.Y * verso.Y, punto.X * verso.Y + punto.Y * verso.X};
}

/// Every copy after the first entities, local to that origin.
std::vector<std::vector<Punto2D>> CopieDopo(std::size_t prima, Punto2D origine)
{
    std::vector<std::vector<Punto2D>> copie;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        if (prima > 0 && prima-- > 0)
            continue;
        std::vector<Punto2D>& copia = copie.emplace_back();
        for (const InfoEntita& vertice : entita.Seguito())
            copia.push_back(vertice.P1.XY() - origine);
    }
    return copie;
}

/// The smallest distance from the copy to the source's chords, sampled at a hundred points of each side, the largest
/// from a vertex of the copy, and whether any side of the copy crosses the source.
std::tuple<double, double, bool> DistanzaDallaFonte(std::span<const Punto2D> copia, std::span<const Punto2D> fonte)
{
    double minima = 1e300, massima = 0;
    bool incrocia = false;
    for (const Punto2D vertice : copia) {
        double vicina = 1e300;
        for (std::size_t j = 1; j < fonte.size(); ++j)
            vicina = std::min(vicina, CalcolaDistanzaPuntoSegmento(vertice, {fonte[j - 1], fonte[j]}));
        massima = std::max(massima, vicina);
    }
    for (std::size_t i = 1; i < copia.size(); ++i)
        for (std::size_t j = 1; j < fonte.size(); ++j) {
            const Segmento lato{copia[i - 1], copia[i]}, origine{fonte[j - 1], fonte[j]};
            incrocia = incrocia || IntersecaSegmenti(lato, origine).has_value();
            for (int k = 0; k <= 100; ++k)
                minima =
                    std::min(minima, CalcolaDistanzaPuntoSegmento(lato.Inizio + lato.Vettore() * (k / 100.0), origine));
        }
    return {minima, massima, incrocia};
}

/// Whether two sides of a chain that do not follow each other cross.
bool SiIncrocia(std::span<const Punto2D> catena)
{
    const bool chiusa = Coincidono(catena.front(), catena.back());
    for (std::size_t i = 1; i < catena.size(); ++i)
        for (std::size_t j = i + 2; j < catena.size(); ++j)
            if (!(chiusa && i == 1 && j == catena.size() - 1) &&
                IntersecaSegmenti({catena[i - 1], catena[i]}, {catena[j - 1], catena[j]}))
                return true;
    return false;
}

TEST_F(Offset, APolylineCopyNeverComesNearerToItsSourceThanTheDistance)
{
    const auto gira = [](std::vector<Vertice> vertici, double gradi) {
        for (Vertice& vertice : vertici)
            vertice.Punto = ConQuota(Ruota(vertice.Punto.XY(), gradi), vertice.Punto.Z);
        return vertici;
    };
    // A bulge meeting a straight side at a sharp angle, both ways; a concave field turned by an odd angle; a spike.
    const std::vector<Vertice> arcoAcuto{{{0, 0}, 0.6}, {{10, 0}}, {{1, 2}}};
    const std::vector<Vertice> campo{{{0, 0}},  {{40, 0}},  {{40, 30}}, {{25, 30}, -0.4},
                                     {{18, 8}}, {{10, 30}}, {{0, 30}},  {{0, 0}}};
    const std::vector<Vertice> punta{{{0, 0}, 0.6}, {{60, 0}},  {{12, 10}}, {{50, 45}, -0.3}, {{30, 45}},
                                     {{25, 30}},    {{20, 45}}, {{0, 45}},  {{0, 0}}};
    const struct {
        std::vector<Vertice> Vertici;
        double Distanza;
        Punto2D Lato;
        std::optional<Punto2D> Presa = {};
    } casi[] = {
        {{{{50, 45}, -0.3}, {{30, 45}}, {{25, 30}}}, 3, {30, 40}},
        {gira(punta, 37.3), 3, Ruota({36, 2}, 37.3), Ruota({36, 5}, 37.3)},
        {gira(punta, 37.3), 3, Ruota({36, 8}, 37.3), Ruota({36, 5}, 37.3)},
        {arcoAcuto, 1, {5, 0.5}},
        {arcoAcuto, 1.5, {5, -10}},
        {{{{0, 0}, -1}, {{10, 0}}, {{0, 0.8}}}, 2, {5, 0.4}},
        {{{{0, 0}, 1}, {{10, 0}}, {{0, 0.8}}}, 2.5, {5, 0.4}},
        {{{{0, 0}}, {{10, 0.8}, 0.8}, {{0, 0}}}, 1.5, {5, 0.2}},
        {gira(arcoAcuto, 33.7), 1, Ruota({5, 0.5}, 33.7)},
        {gira(campo, 37.3), 3, Ruota({5, 5}, 37.3)},
        {gira(campo, 37.3), 6, Ruota({5, -5}, 37.3)},
        {gira(campo, 211.9), 7.5, Ruota({5, 5}, 211.9)},
        {{{{0, 0}}, {{10, 1}}, {{10.5, 6}}, {{11, 1}}, {{20, 0}}}, 2, {5, -5}},
        {{{{0, 0}}, {{20, 0.5}}, {{0, 1}}}, 1, {10, -5}},
    };
    for (const auto& caso : casi) {
        AzzeraDatabase();
        Polilinea(caso.Vertici);
        std::vector<Punto2D> fonte;
        for (const Punto3D& punto : CatenaPolilinea(Database.ListaEntita.EntitaIn(0)))
            fonte.push_back(punto.XY() - Origine.XY());
        Avvia(Comando::Offset);
        InoltraRiga(QString::number(caso.Distanza));
        Clic(caso.Presa.value_or(fonte[0] + (fonte[1] - fonte[0]) / 2));
        Clic(caso.Lato);
        const auto copie = CopieDopo(1, Origine.XY());
        ASSERT_FALSE(copie.empty()) << caso.Distanza;
        for (const std::vector<Punto2D>& copia : copie) {
            const auto [distanza, lontana, incrocia] = DistanzaDallaFonte(copia, fonte);
            EXPECT_GT(distanza, caso.Distanza * (1 - 1e-6)) << caso.Distanza;
            EXPECT_LT(lontana, caso.Distanza * 4.2) << caso.Distanza; // a needle's point is cut off
            EXPECT_FALSE(incrocia) << caso.Distanza;
            EXPECT_FALSE(SiIncrocia(copia)) << caso.Distanza;
            if (Coincidono(fonte.front(), fonte.back()))
                EXPECT_TRUE(Coincidono(copia.front(), copia.back())) << caso.Distanza;
        }
    }
}

TEST_F(Offset, ARingThatPartsGivesEachPartItsOwnRing)
{
    const auto campo = [](std::vector<Punto2D> punti) {
        std::vector<Vertice> vertici;
        for (const Punto2D punto : punti)
            vertici.push_back({ConQuota(punto, 0)});
        vertici.push_back(vertici.front());
        return vertici;
    };
    const auto collo = [&](double larghezza) {
        const double basso = 20 - larghezza / 2, alto = 20 + larghezza / 2;
        return campo({{0, 0},
                      {40, 0},
                      {40, basso},
                      {60, basso},
                      {60, 0},
                      {100, 0},
                      {100, 40},
                      {60, 40},
                      {60, alto},
                      {40, alto},
                      {40, 40},
                      {0, 40}});
    };
    // A spike whose cut-off point reaches past an inward arc; a neck just wider and just narrower than twice the
    // distance; a U whose arms part; a field that a needle of a bay all but cuts in two; a bay whose narrow mouth an
    // outward copy closes, leaving a ring inside it. The areas are shapely's, with sharp corners to four distances.
    const struct {
        std::vector<Vertice> Vertici;
        double Distanza;
        Punto2D Presa, Lato;
        std::vector<double> Aree;
    } casi[] = {
        {{{{0, 0}, -0.3}, {{60, 0}}, {{60, 40}}, {{35, 40}}, {{30, 15}, -0.25}, {{25, 40}}, {{0, 40}, 0.8}, {{0, 0}}},
         2.5,
         {60, 20},
         {58, 20},
         {662.388, 1041.352}},
        {{{{0, 0}, -0.3}, {{60, 0}}, {{60, 40}}, {{35, 40}}, {{30, 15}, -0.25}, {{25, 40}}, {{0, 40}, 0.8}, {{0, 0}}},
         2.5,
         {60, 20},
         {62, 20},
         {3005.108}},
        {collo(10.1), 5, {20, 0}, {20, 1}, {1803}},
        {collo(9.9), 5, {20, 0}, {20, 1}, {900, 900}},
        {campo({{0, 0}, {100, 0}, {100, 80}, {60, 80}, {60, 20}, {40, 20}, {40, 80}, {0, 80}}),
         12,
         {50, 0},
         {50, 1},
         {896, 896}},
        {campo({{0, 0}, {60, 0}, {60, 40}, {31, 40}, {30, 5}, {29, 40}, {0, 40}}),
         3,
         {10, 0},
         {10, 1},
         {801.387, 801.387}},
        {campo({{0, 0},
                {80, 0},
                {80, 60},
                {44, 60},
                {44, 50},
                {60, 50},
                {60, 20},
                {20, 20},
                {20, 50},
                {36, 50},
                {36, 60},
                {0, 60}}),
         5,
         {40, 0},
         {40, -1},
         {600, 6300}},
        // A field with a spur out of it and one into it, each a side that runs back along itself: copied inwards and
        // outwards, both spurs once took the whole copy away. Shapely's areas for spurs a millimetre wide.
        {campo({{0, 0}, {60, 0}, {60, 30}, {80, 30}, {60, 30}, {60, 60}, {0, 60}, {0, 30}, {20, 30}, {0, 30}}),
         3,
         {30, 0},
         {30, 1},
         {2742}},
        {campo({{0, 0}, {60, 0}, {60, 30}, {80, 30}, {60, 30}, {60, 60}, {0, 60}, {0, 30}, {20, 30}, {0, 30}}),
         3,
         {30, 0},
         {30, -1},
         {4530}},
        // Two fields of a random trial: a spike whose part beyond a neck was dropped without a word, and a star whose
        // outward copy came out 5 m² short.
        {campo({{7.28, 9.94},
                {10.46, 20.9},
                {0.57, 10.8},
                {-30.5, 9.67},
                {-32.75, -0.81},
                {-35.68, -6.45},
                {-7.64, -4.24},
                {-24.22, -17.36},
                {-1.19, -17.56},
                {0.7, -12.43}}),
         3.55,
         {8.87, 15.42},
         {8.39, 15.56},
         {59.177, 238.629}},
        {campo({{15.83, 14.23},
                {-18.57, 30.72},
                {-21.45, 27.83},
                {-13.06, 13.45},
                {-32.74, 9.26},
                {-14.23, 3.24},
                {-39.25, 4.6},
                {-0.14, -34.7},
                {5.43, -18.31}}),
         7.76,
         {-1.37, 22.475},
         {-1.154, 22.926},
         {3554.836}},
    };
    constexpr double Giro = 113.7;
    for (const auto& caso : casi) {
        AzzeraDatabase();
        std::vector<Vertice> vertici = caso.Vertici;
        for (Vertice& vertice : vertici)
            vertice.Punto = ConQuota(Ruota(vertice.Punto.XY(), Giro), 0);
        Polilinea(vertici);
        std::vector<Punto2D> fonte;
        for (const Punto3D& punto : CatenaPolilinea(Database.ListaEntita.EntitaIn(0)))
            fonte.push_back(punto.XY() - Origine.XY());
        Avvia(Comando::Offset);
        InoltraRiga(QString::number(caso.Distanza));
        Clic(Ruota(caso.Presa, Giro));
        Clic(Ruota(caso.Lato, Giro));
        const auto copie = CopieDopo(1, Origine.XY());
        std::vector<double> aree;
        for (const std::vector<Punto2D>& copia : copie) {
            ASSERT_TRUE(Coincidono(copia.front(), copia.back())) << caso.Aree[0];
            EXPECT_FALSE(SiIncrocia(copia)) << caso.Aree[0];
            const auto [distanza, lontana, incrocia] = DistanzaDallaFonte(copia, fonte);
            EXPECT_GT(distanza, caso.Distanza * (1 - 1e-6)) << caso.Aree[0];
            EXPECT_FALSE(incrocia) << caso.Aree[0];
            CPolig anello;
            for (const Punto2D punto : copia)
                anello.AggiungiVertice(ConQuota(punto, 0));
            aree.push_back(anello.CalcolaArea());
        }
        std::ranges::sort(aree);
        ASSERT_EQ(aree.size(), caso.Aree.size()) << caso.Aree[0];
        for (std::size_t i = 0; i < aree.size(); ++i)
            EXPECT_NEAR(aree[i], caso.Aree[i], caso.Aree[i] * 1e-3);
    }
    EXPECT_FALSE(utente.Righe.contains("Impossibile effettuare l'offset"));
}

TEST_F(Offset, AnOpenPolylineWhoseCopyPartsGivesItsPieces)
{
    // A field's edge with a notch that comes within 4 of its bottom, copied 3 inwards: the part beyond the notch is
    // cut off on all sides and closes on itself. Two hairpins, copied to their right: beyond the tip of each the copy
    // of the other side of the hairpin runs on, and is not drawn. The lengths are shapely's, of what lies at the
    // distance on that side, sorted.
    const struct {
        std::vector<Punto2D> Punti;
        const char* Lato;
        double Distanza;
        std::vector<std::pair<double, bool>> Pezzi; ///< Length, and whether it is a ring.
    } casi[] = {
        {{{0, 0}, {50, 0}, {50, 30}, {30, 30}, {30, 4}, {20, 4}, {20, 30}, {0, 30}}, "1", 3, {{58, false}, {76, true}}},
        {{{-30, 0}, {-40.45, 21.37}, {-34.73, 17.89}, {-34.34, -9.09}, {-54.41, -11.61}},
         "-1",
         2.37,
         {{9.9582, false}, {33.9682, false}}},
        {{{-30, 0},
          {-28.67, 18.33},
          {-49.06, 28.37},
          {-45.34, 19.2},
          {-47.52, 12.5},
          {-52.02, -0.2},
          {-36.98, -24.52},
          {-24.69, -11.069},
          {-43.67, 1.29}},
         "-1",
         5.51,
         {{6.3441, false}, {188.4264, false}}},
        // An edge that runs out along a spur and back: the copy on the spur's side goes round it in one piece, and
        // the one on the other side passes by; once, a piece beside the spur lay on the wrong side.
        {{{0, 0}, {30, 0}, {30, 15}, {30, 0}, {60, 0}}, "1", 3, {{108, false}}},
        {{{0, 0}, {30, 0}, {30, 15}, {30, 0}, {60, 0}}, "-1", 3, {{60, false}}},
        {{{0, 0}, {30, 0}, {30, -15}, {30, 0}, {60, 0}}, "1", 3, {{60, false}}},
    };
    constexpr double Giro = 23.9;
    for (const auto& caso : casi) {
        AzzeraDatabase();
        std::vector<Vertice> vertici;
        std::vector<Punto2D> fonte;
        for (const Punto2D punto : caso.Punti) {
            vertici.push_back({ConQuota(Ruota(punto, Giro), 0)});
            fonte.push_back(vertici.back().Punto.XY());
        }
        Polilinea(vertici);
        Avvia(Comando::Offset);
        InoltraRiga(QString::number(caso.Distanza));
        Clic((fonte[0] + fonte[1]) / 2);
        InoltraRiga(caso.Lato);
        std::vector<std::pair<double, bool>> pezzi;
        for (const std::vector<Punto2D>& copia : CopieDopo(1, Origine.XY())) {
            double lunghezza = 0;
            for (std::size_t i = 1; i < copia.size(); ++i)
                lunghezza += CalcolaDistanza(copia[i - 1], copia[i]);
            pezzi.emplace_back(lunghezza, Coincidono(copia.front(), copia.back()));
            EXPECT_FALSE(SiIncrocia(copia)) << caso.Distanza;
            const auto [distanza, lontana, incrocia] = DistanzaDallaFonte(copia, fonte);
            EXPECT_GT(distanza, caso.Distanza * (1 - 1e-6));
            EXPECT_FALSE(incrocia) << caso.Distanza;
        }
        std::ranges::sort(pezzi);
        ASSERT_EQ(pezzi.size(), caso.Pezzi.size()) << caso.Distanza;
        for (std::size_t i = 0; i < pezzi.size(); ++i) {
            EXPECT_NEAR(pezzi[i].first, caso.Pezzi[i].first, 1e-3) << caso.Distanza;
            EXPECT_EQ(pezzi[i].second, caso.Pezzi[i].second) << caso.Distanza;
        }
    }
    // The notch's copies run as its source does, in the order of their starts along it.
    AzzeraDatabase();
    std::vector<Vertice> bordo;
    for (const Punto2D punto : casi[0].Punti)
        bordo.push_back({ConQuota(punto, 0)});
    Polilinea(bordo);
    const Testi dopo = Dopo(Comando::Offset, {{10, 0}, {10, 1}}, "3");
    EXPECT_EQ(Testi(dopo.end() - 2, dopo.end()),
              (Testi{"O 0,3 17,3 17,27 0,27", "O 47,3 47,27 33,27 33,3 47,3 closed"}));
}

TEST_F(Offset, ADenseEdgeGivesOnePiece)
{
    // A recorded edge of twenty thousand vertices, waves a few metres long on a field's curve, copied 6 outwards: one
    // piece, of shapely's length. The spokes that its inner corners once sent to the overlay left it in six.
    constexpr int Vertici = 20000;
    std::vector<Vertice> bordo;
    for (int i = 0; i < Vertici; ++i) {
        const double angolo = 2 * PiGreco * i / Vertici;
        const double raggio = 300 + 20 * std::sin(angolo * 37) + 5 * std::sin(angolo * 301);
        bordo.push_back({{raggio * std::cos(angolo), raggio * std::sin(angolo), 0}});
    }
    Polilinea(bordo);
    Avvia(Comando::Offset);
    InoltraRiga("6");
    Clic({300, 0});
    InoltraRiga("-1");
    const auto copie = CopieDopo(1, {});
    ASSERT_EQ(copie.size(), 1);
    double lunghezza = 0;
    for (std::size_t i = 1; i < copie[0].size(); ++i)
        lunghezza += CalcolaDistanza(copie[0][i - 1], copie[0][i]);
    EXPECT_NEAR(lunghezza, 3859.072, 0.01);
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
