#include "farm/fieldlayout/GuideSesto.h"

#include "cad/core/Annulla.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Linee.h"
#include "farm/fieldlayout/ElementiSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/LimitiSesto.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/TrattiInterni.h"
#include "support/Ambiente.h"

#include <QFileInfo>

namespace korvine {
namespace {

using testing::ElementsAre;

/// An L: 100 by 100 less its north-east quarter.
const std::vector<Punto2D> Elle = {Utm(0, 0), Utm(100, 0), Utm(100, 50), Utm(50, 50), Utm(50, 100), Utm(0, 100)};

TEST(TrattiInterni, AVertexCrossedIsOneCrossingAndATouchIsAStretchOfNoLength)
{
    const CPolig quadrato = Anello({Utm(0, 0), Utm(10, 0), Utm(10, 10), Utm(0, 10)});
    const CPolig elle = Anello(Elle);
    const CPolig rombo = Anello({Utm(5, 0), Utm(10, 5), Utm(5, 10), Utm(0, 5)});
    const struct {
        const CPolig& Poligono;
        Segmento Linea;
        std::vector<Segmento> Attesi;
    } casi[] = {
        {quadrato, {Utm(-5, 5), Utm(15, 5)}, {{Utm(0, 5), Utm(10, 5)}}},
        // Through two vertices, where two sides meet each time.
        {quadrato, {Utm(-5, -5), Utm(15, 15)}, {{Utm(0, 0), Utm(10, 10)}}},
        // Through the vertex between two sides that it crosses.
        {rombo, {Utm(-5, 5), Utm(15, 5)}, {{Utm(0, 5), Utm(10, 5)}}},
        // Only touching the rhombus at its top.
        {rombo, {Utm(-5, 10), Utm(15, 10)}, {{Utm(5, 10), Utm(5, 10)}}},
        {elle, {Utm(-5, 25), Utm(105, 25)}, {{Utm(0, 25), Utm(100, 25)}}},
        {elle, {Utm(25, -5), Utm(25, 105)}, {{Utm(25, 0), Utm(25, 100)}}},
        // Along the inner side, then on through the notch's corner.
        {elle, {Utm(-5, 50), Utm(105, 50)}, {{Utm(0, 50), Utm(100, 50)}}},
        {quadrato, {Utm(2, 5), Utm(15, 5)}, {{Utm(2, 5), Utm(10, 5)}}},
        {quadrato, {Utm(20, 5), Utm(30, 5)}, {}},
    };
    for (const auto& caso : casi) {
        const std::vector<Segmento> tratti = TrattiInterni(caso.Poligono, caso.Linea);
        ASSERT_EQ(tratti.size(), caso.Attesi.size()) << caso.Linea.Inizio.Y - 5000000;
        for (std::size_t i = 0; i < tratti.size(); ++i) {
            EXPECT_LT(CalcolaDistanza(tratti[i].Inizio, caso.Attesi[i].Inizio), 1e-6);
            EXPECT_LT(CalcolaDistanza(tratti[i].Fine, caso.Attesi[i].Fine), 1e-6);
        }
    }
    // A concave ring crossed four times.
    EXPECT_EQ(TrattiInterni(Anello({Utm(0, 0), Utm(30, 0), Utm(30, 20), Utm(20, 20), Utm(20, 10), Utm(10, 10),
                                    Utm(10, 20), Utm(0, 20)}),
                            {Utm(-5, 15), Utm(35, 15)})
                  .size(),
              2u);
}

class GuideSesto : public ProvaSesto {
protected:
    static std::vector<InfoEntita> LineeGuida()
    {
        std::vector<InfoEntita> linee;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (entita->TipoEntita == Genere::Linea && Database.ListaLayer[entita->IndiceLayer].Nome == "PLAN")
                linee.push_back(entita.Testa());
        return linee;
    }
};

TEST_F(GuideSesto, LinesFillTheLimitsEvenFromAnOutlineSideOutsideThem)
{
    Contorno(Quadrato(100));
    ASSERT_TRUE(CreaLimitiSesto({.DistanzaContorno = 5}));
    const Segmento sud{Utm(0, 0), Utm(100, 0)};

    EXPECT_EQ(CreaLineeGuida(sud, 2, VersoGuide::Parallele), 45);
    EXPECT_EQ(utente.UltimaRiga(), "Create 45 nuove linee");
    std::vector<InfoEntita> linee = LineeGuida();
    ASSERT_EQ(linee.size(), 45u);
    for (const InfoEntita& linea : linee) {
        EXPECT_EQ(linea.Marca, '*');
        EXPECT_NEAR(std::abs(linea.P2.X - linea.P1.X), 90.02, 1e-3);
        EXPECT_NEAR(linea.P1.Y, linea.P2.Y, 1e-6);
    }
    EXPECT_NEAR(linee.front().P1.Y - Utm(0, 0).Y, 6, 1e-6);
    EXPECT_NEAR(linee.back().P1.Y - Utm(0, 0).Y, 94, 1e-6);

    // At right angles, one through the first point and every 2 m east of it.
    EXPECT_EQ(CreaLineeGuida(sud, 2, VersoGuide::Ortogonali), 45);
    linee = LineeGuida();
    EXPECT_NEAR(linee.back().P1.X, linee.back().P2.X, 1e-6);
}

TEST_F(GuideSesto, WithoutLimitsTheOutlineClipsAndAConcaveRowGivesTwoPieces)
{
    // A U open to the north: the row at 15 m crosses it four times.
    Contorno({Utm(0, 0), Utm(30, 0), Utm(30, 20), Utm(20, 20), Utm(20, 10), Utm(10, 10), Utm(10, 20), Utm(0, 20)});
    EXPECT_EQ(CreaLineeGuida({Utm(0, 15), Utm(1, 15)}, 10, VersoGuide::Parallele), 3);
    const std::vector<InfoEntita> linee = LineeGuida();
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_NEAR(std::abs(linee[0].P2.X - linee[0].P1.X), 10, 1e-6);
    EXPECT_NEAR(std::abs(linee[1].P2.X - linee[1].P1.X), 10, 1e-6);

    // Across a line that runs north: along the south side, over the notch's floor, and two along the top.
    EXPECT_EQ(CreaLineeGuida({Utm(5, 0), Utm(5, 1)}, 10, VersoGuide::Ortogonali), 4);
}

TEST_F(GuideSesto, PointsFromAToBStopAtTheFirstMultipleThatReachesB)
{
    const struct {
        double Lunghezza;
        double Passo;
        std::vector<double> Attesi;
    } casi[] = {
        {10, 3, {0, 3, 6, 9, 12}},
        {10, 2.5, {0, 2.5, 5, 7.5, 10}},
        {12, 1.2, {0, 1.2, 2.4, 3.6, 4.8, 6, 7.2, 8.4, 9.6, 10.8, 12}},
    };
    double nord = 0;
    for (const auto& caso : casi) {
        nord += 10;
        const std::size_t prima = PuntiDelGruppo(GruppoPunto::SestoManuale).size();
        ASSERT_TRUE(CreaPuntiDaAB({Utm(0, nord), Utm(caso.Lunghezza, nord)}, caso.Passo));
        const std::vector<PuntoLavoro> punti = PuntiDelGruppo(GruppoPunto::SestoManuale);
        ASSERT_EQ(punti.size() - prima, caso.Attesi.size()) << caso.Passo;
        for (std::size_t i = 0; i < caso.Attesi.size(); ++i)
            EXPECT_NEAR(punti[prima + i].Posizione.X - Utm(0, 0).X, caso.Attesi[i], 1e-3);
    }
    // Each set told how many points it would make, and nothing else.
    EXPECT_EQ(utente.Righe, QStringList({"I punti da A-B saranno circa 5", "I punti da A-B saranno circa 5",
                                         "I punti da A-B saranno circa 11"}));
    EXPECT_EQ(LineeGuida().size(), 3u);
    EXPECT_EQ(LineeGuida()[0].ValoreColore, ColoreRgb(128, 128, 128));
}

TEST_F(GuideSesto, ASpacingFarTooSmallAsksFirstAndItsLinesAreUndoneAsOne)
{
    Contorno(Quadrato(100));
    const Segmento sud{Utm(0, 0), Utm(100, 0)};
    EXPECT_EQ(CreaLineeGuida(sud, 10, VersoGuide::Parallele), 11);
    EXPECT_THAT(utente.Finestre, testing::IsEmpty());

    // 20,000 lines: "No", as Enter answers, makes none; "Yes" makes them, and one undo takes them all back.
    utente.Risposte = {Risposta::No};
    EXPECT_EQ(CreaLineeGuida(sud, 0.005, VersoGuide::Ortogonali), 0);
    ASSERT_EQ(utente.Finestre.size(), 1u);
    EXPECT_THAT(utente.Finestre[0].toStdString(), testing::StartsWith("Le linee guida saranno circa 2000"));
    EXPECT_EQ(LineeGuida().size(), 11u);

    utente.Risposte = {Risposta::Si};
    EXPECT_EQ(CreaLineeGuida(sud, 0.005, VersoGuide::Ortogonali), 20001);
    EXPECT_EQ(LineeGuida().size(), 20012u);
    AnnullaUltimaOperazione();
    EXPECT_EQ(LineeGuida().size(), 11u);
    AnnullaUltimaOperazione();
    EXPECT_TRUE(LineeGuida().empty());

    // The rows of points from A to B ask on the same rule.
    utente.Risposte = {Risposta::No};
    ASSERT_TRUE(CreaPuntiDaAB(sud, 0.001));
    EXPECT_EQ(utente.Finestre.size(), 3u);
    EXPECT_TRUE(PuntiDelGruppo(GruppoPunto::SestoManuale).empty());

    // A spacing of 1e-300 is refused in a message of a readable length.
    EXPECT_EQ(CreaLineeGuida(sud, 1e-300, VersoGuide::Parallele), 0);
    EXPECT_THAT(utente.Finestre.back().toStdString(), testing::StartsWith("Le linee guida sarebbero circa 1e+302,"));
    EXPECT_LT(utente.Finestre.back().size(), 200);
}

TEST_F(GuideSesto, MultiplePointsAtCrossingsAndEndsStrictlyInsideTheBox)
{
    AggiungiPunti(
        {{.Nome = "1", .Posizione = ConQuota(Utm(0, 0), 0)}, {.Nome = "2", .Posizione = ConQuota(Utm(100, 100), 0)}});
    const Rettangolo riquadro = CalcolaEstensionePuntiLavoro();
    CreaEntitaLinea({}, ConQuota(Utm(10, 10), 0), ConQuota(Utm(30, 30), 0));
    CreaEntitaLinea({}, ConQuota(Utm(10, 30), 0), ConQuota(Utm(30, 10), 0));
    // Its crossings do not count, and its end on the edge of the box neither.
    CreaEntitaLinea({.Layer = LayerLimiti()}, ConQuota(Utm(0, 20), 0), ConQuota(Utm(40, 20), 0));

    EXPECT_EQ(*CreaPuntiMultipli(true, false, riquadro), 1);
    EXPECT_EQ(utente.UltimaRiga(), "Creati 1 nuovi punti");
    const std::vector<PuntoLavoro> creati = PuntiDelGruppo(GruppoPunto::SestoManuale);
    ASSERT_EQ(creati.size(), 1u);
    EXPECT_NEAR(creati[0].Posizione.X - Utm(0, 0).X, 20, 1e-6);
    EXPECT_EQ(creati[0].Nome, "3");
    EXPECT_TRUE(creati[0].Descrizione.isEmpty());
    EXPECT_EQ(ContaSu("PLAN", Genere::Punto), 1);
    EXPECT_EQ(*CreaPuntiMultipli(true, false, riquadro), 0);

    EXPECT_EQ(*CreaPuntiMultipli(false, true, riquadro), 5);
    EXPECT_EQ(*CreaPuntiMultipli(true, true, {{0, 0}, {0, 0}}), 0);
}

TEST_F(GuideSesto, MultiplePointsThatCannotBeStoredLeaveTheJobTheDrawingAndThePageAsTheyWere)
{
    // A grid turned by an odd angle, south of the equator's false northing.
    const auto p = [](double x, double y) { return Punto2D{734512.25, 9999950.5} + Ruota({x, y}, 0.6397); };
    AggiungiPunti({{.Nome = "1", .Posizione = ConQuota(p(-10, -10), 0)},
                   {.Nome = "2", .Posizione = ConQuota(p(80, 80), 0)},
                   {.Nome = "3", .Posizione = ConQuota(p(-10, 80), 0)},
                   {.Nome = "4", .Posizione = ConQuota(p(80, -10), 0)}});
    for (int i = 0; i < 6; ++i) {
        CreaEntitaLinea({}, ConQuota(p(i * 10, -5), 0), ConQuota(p(i * 10, 60), 0));
        CreaEntitaLinea({}, ConQuota(p(-5, i * 10), 0), ConQuota(p(60, i * 10), 0));
    }
    ImpostazioniAttrezzi impostazioni;
    impostazioni.FineLinea = false;
    const DatiSesto dati{
        .Modo = ModoSesto::PuntiMultipli, .FineLinea = false, .EstensionePunti = CalcolaEstensionePuntiLavoro()};
    const int entita = Database.ListaEntita.Conta();
    const qint64 tabella = QFileInfo(FileLavoro(FileDi::Punti)).size();

    // The page's setting is stored first; the points do not fit, and take it back with them, said once.
    {
        const LimiteDimensioneFile limite(tabella + 512);
        EXPECT_FALSE(CreaElementiSesto(dati, impostazioni));
    }
    EXPECT_TRUE(PuntiDelGruppo(GruppoPunto::SestoManuale).empty());
    EXPECT_EQ(Database.ListaEntita.Conta(), entita);
    EXPECT_TRUE(LeggiImpostazioniAttrezzi().FineLinea);
    EXPECT_EQ(utente.Finestre.size(), 1u);
    EXPECT_NE(utente.UltimaRiga(), "Creati 0 nuovi punti");

    ASSERT_TRUE(CreaElementiSesto(dati, impostazioni));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoManuale).size(), 36u);
    EXPECT_FALSE(LeggiImpostazioniAttrezzi().FineLinea);
    EXPECT_EQ(utente.UltimaRiga(), "Creati 36 nuovi punti");
}

TEST_F(GuideSesto, EachSetOfPlantingPointsIsUndoneAsOneFromTheJobAndTheDrawing)
{
    AggiungiPunti(
        {{.Nome = "1", .Posizione = ConQuota(Utm(0, 0), 0)}, {.Nome = "2", .Posizione = ConQuota(Utm(100, 100), 0)}});
    const Rettangolo riquadro = CalcolaEstensionePuntiLavoro();
    ASSERT_TRUE(CreaPuntiDaAB({Utm(10, 10), Utm(20, 10)}, 2.5));
    ASSERT_TRUE(CreaPuntiDaAB({Utm(10, 20), Utm(20, 20)}, 5));
    // The rows' ends have points already: only this line's two are new.
    CreaEntitaLinea({}, ConQuota(Utm(50, 40), 0), ConQuota(Utm(50, 60), 0));
    EXPECT_EQ(*CreaPuntiMultipli(false, true, riquadro), 2);

    const auto conta = [] {
        return std::tuple(PuntiDelGruppo(GruppoPunto::SestoManuale).size(), ContaSu("PLAN", Genere::Punto),
                          LineeGuida().size());
    };
    EXPECT_EQ(conta(), std::tuple(10U, 10, 2U));
    const std::tuple<std::size_t, int, std::size_t> dopo[] = {{8, 8, 2}, {5, 5, 1}, {0, 0, 0}};
    for (const auto& attesi : dopo) {
        AnnullaUltimaOperazione();
        EXPECT_EQ(conta(), attesi);
    }
    // The surveyed points and the line drawn by hand stay.
    ASSERT_TRUE(PuntiDelLavoro().Leggi());
    EXPECT_EQ(PuntiDelLavoro().Leggi()->size(), 2U);
    EXPECT_EQ(ContaSu("0", Genere::Linea), 1);
}

} // namespace
} // namespace korvine
