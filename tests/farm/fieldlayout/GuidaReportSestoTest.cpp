#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/GuidaSesto.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "platform/File.h"
#include "support/Ambiente.h"

#include <QDir>

namespace korvine {
namespace {

CPolig Rettangolo(double lato, double altezza, double margine = 0)
{
    return Anello({Utm(margine, margine), Utm(lato - margine, margine), Utm(lato - margine, altezza - margine),
                   Utm(margine, altezza - margine)});
}

/// 100 m east by 50 m, rows 2.5, posts 5, plants 1, every point in the job.
CCreaSesto SestoCalcolato(double piante = 1)
{
    CCreaSesto sesto{.DistanzaFile = 2.5,
                     .DistanzaPali = 5,
                     .DistanzaPiante = piante,
                     .PuntoOrigine = Utm(2.5, 1.25),
                     .PuntoDirezione = Utm(50, 1.25),
                     .PuntoLato = Utm(2.5, 30),
                     .Contorno = Rettangolo(100, 50)};
    EXPECT_TRUE(CalcolaFileSesto(sesto));
    for (CFilaSesto& fila : sesto.Righe)
        for (RPuntoFila& punto : fila.Punti)
            punto.InLavoro = true;
    return sesto;
}

/// The end posts and head lines of rows laid out over their outline alone.
CCreaSesto PaliDelleFile(CCreaSesto righe, int& gruppo)
{
    EXPECT_TRUE(CalcolaFileSesto(righe));
    CCreaSesto sesto;
    CalcolaPaliTestata(sesto, righe, {righe.Contorno, {}}, {}, false, false, gruppo);
    return sesto;
}

/// A post on every side of the limits, and the tie rods that they get.
CCreaSesto TirantiDiOgniLato(const ContorniTestata& contorni, int& gruppo)
{
    CCreaSesto sesto;
    for (std::size_t lato = 1; lato <= contorni.Limiti.NumeroLati(); ++lato)
        sesto.PaliTestata.push_back({0, static_cast<int>(lato), {}, true, "Para"});
    CalcolaTiranti(sesto, contorni, gruppo);
    return sesto;
}

int Conta(const QStringList& righe, const QString& inizio)
{
    return static_cast<int>(
        std::count_if(righe.begin(), righe.end(), [&](const QString& r) { return r.startsWith(inizio); }));
}

TEST(GuidaSesto, HasAPassForEachRowAndAWarningForEachPointStillInTheJob)
{
    CCreaSesto sesto = SestoCalcolato();
    const QDate data(2026, 3, 9);
    QStringList righe = RigheGuidaSesto(sesto, "VIGNA", data, QTime(7, 5, 3));
    EXPECT_EQ(righe.mid(0, 3), QStringList({"[INFO]", "WNAME=VIGNA", "DATECREA=20260309"}));
    EXPECT_EQ(righe[8], QString("MODPTA=500002.500\u00A75000001.250"));
    EXPECT_EQ(righe[12], QString("PT=500002.500\u00A75000001.250\u00A7\u00A7\u00A7BEGIN_JOB\u00A720260309\u00A7070503"
                                 "\u00A7\u00A7\u00A7-100000\u00A71"));
    QStringList passate;
    for (const QString& riga : righe)
        if (riga.startsWith("NUM="))
            passate << riga.mid(4);
    QStringList attese{"-100000"};
    for (int i = 1; i <= 19; ++i)
        attese << QString::number(i);
    EXPECT_EQ(passate, attese);
    EXPECT_TRUE(righe.contains("MAXALARMID=2000"));
    EXPECT_EQ(Conta(righe, "APT=,"), 2000);
    EXPECT_TRUE(righe.contains("PT1=500000.000\u00A75000001.250"));

    std::find_if(sesto.Righe.begin(), sesto.Righe.end(), [](const CFilaSesto& f) { return !f.Punti.empty(); })
        ->Punti.back()
        .InLavoro = false;
    righe = RigheGuidaSesto(sesto, "VIGNA", data, QTime(7, 5, 3));
    EXPECT_TRUE(righe.contains("MAXALARMID=2000"));
    EXPECT_EQ(Conta(righe, "APT=,"), 1999);
}

TEST(ReportSesto, TotalsTheRowsAndLeavesOutThePlantsColumnWithoutPlants)
{
    const DatiReportSesto dati{.Lavoro = "VIGNA", .Misure = {.Area = 5000, .Perimetro = 300}};
    QStringList righe = RigheReportSesto(SestoCalcolato(), dati);
    EXPECT_EQ(righe.mid(0, 7),
              QStringList({"Lavoro\tVIGNA", "Area\t5000.000 mq", "Perimetro\t300.000 m", "N° File totali\t20",
                           "N° File con punti\t20", "", "Fila\tLunghezza (m)\tN° Pali\tN° Piante\tN° Tratti"}));
    EXPECT_EQ(righe[7], "1\t100.000\t20\t100\t1");
    EXPECT_EQ(righe.last(), "Totale\t2000.000\t400\t2000\t20");

    righe = RigheReportSesto(SestoCalcolato(0), dati);
    EXPECT_EQ(righe[6], "Fila\tLunghezza (m)\tN° Pali\tN° Tratti");
    EXPECT_EQ(righe.last(), "Totale\t2000.000\t400\t20");

    // In English the unit of the area goes over too.
    CaricaTraduzioni(CartellaProgrammaDistribuita());
    ImpostaLingua(LinguaInglese);
    righe = RigheReportSesto(SestoCalcolato(0), dati);
    ImpostaLingua(LinguaItaliana);
    EXPECT_EQ(righe[1], "Area\t5000.000 m²");
}

TEST(ReportSesto, CountsTheEndPostsOfAGroupOnceHoweverManyLinesItHas)
{
    CCreaSesto sesto = SestoCalcolato(0);
    sesto.PaliTestata = {
        {0, 1, Utm(0, 1), false, "Para"}, {0, 3, Utm(100, 1), false, "Para"}, {1, 1, Utm(0, 3), true, "Para"}};
    sesto.FileTestata = {{0, Utm(0, 1), Utm(50, 1), "Para"}, {0, Utm(50, 1), Utm(100, 1), "Para"}};
    const QStringList righe = RigheReportSesto(sesto, {.Lavoro = "VIGNA", .PaliTestata = true});
    const int inizio = static_cast<int>(righe.indexOf("Pali di testata tiranti"));
    ASSERT_GT(inizio, 0);
    EXPECT_EQ(righe[inizio + 2], "0\t50.000\t2\t2\t0\tPara");
    EXPECT_EQ(righe[inizio + 4], "Totale\t100.000\t2\t2\t0");
    EXPECT_EQ(righe.last(), "Totale\tPunti\t402");
}

TEST(PaliTestata, JoinsTheEndsOfEachRowAndAnchorsTheLimitsWithTieRods)
{
    CCreaSesto righe = SestoCalcolato(0);
    const ContorniTestata contorni{Rettangolo(100, 50), {}};
    CCreaSesto sesto;
    int gruppo = 0;
    CalcolaPaliTestata(sesto, righe, contorni, {}, false, false, gruppo);
    EXPECT_EQ(gruppo, 20);
    ASSERT_EQ(sesto.PaliTestata.size(), 40u);
    ASSERT_EQ(sesto.FileTestata.size(), 20u);
    EXPECT_EQ(sesto.FileTestata[3].Fila, 3);
    EXPECT_NEAR(CalcolaDistanza(sesto.FileTestata[3].Da, sesto.FileTestata[3].A), 100, 1e-9);

    // A picked line that misses the corners by more than a millimetre selects nothing.
    CCreaSesto nessuno;
    gruppo = 0;
    const Segmento fuori{Utm(0, 0.002), Utm(0, 50)};
    CalcolaPaliTestata(nessuno, righe, contorni, std::span(&fuori, 1), false, false, gruppo);
    EXPECT_TRUE(nessuno.PaliTestata.empty());

    // The south side of limits 10 m inside carries a post: prolonged, it meets the contour at both ends.
    CCreaSesto tiranti;
    tiranti.PaliTestata = {{0, 1, Utm(40, 10), true, "Para"}};
    gruppo = 5;
    CalcolaTiranti(tiranti, {Rettangolo(100, 100), Rettangolo(100, 100, 10)}, gruppo);
    EXPECT_EQ(gruppo, 6);
    ASSERT_EQ(tiranti.FileTestata.size(), 2u);
    for (const RFilaTestataTiranti& tirante : tiranti.FileTestata) {
        EXPECT_EQ(tirante.TipoTestata, "Test");
        EXPECT_NEAR(CalcolaDistanza(tirante.Da, tirante.A), 10, 1e-9);
    }
}

TEST(PaliTestata, ARowThroughACornerEndsThereOnceAndARowThatOnlyTouchesOneGetsNothing)
{
    // A diamond turned 30 degrees: row 0 runs through its east and west corners, rows 2 and -2 touch the others.
    const double a = 30 * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(0, 0) + Ruota({x, y}, a); };
    int gruppo = 0;
    const CCreaSesto sesto = PaliDelleFile({.DistanzaFile = 10,
                                            .DistanzaPali = 1,
                                            .PuntoOrigine = p(0, 0),
                                            .PuntoDirezione = p(10, 0),
                                            .PuntoLato = p(0, 10),
                                            .Contorno = Anello({p(0, -20), p(20, 0), p(0, 20), p(-20, 0)})},
                                           gruppo);
    ASSERT_EQ(sesto.PaliTestata.size(), 6u);
    for (std::size_t i = 0; i < sesto.PaliTestata.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(CalcolaDistanza(sesto.PaliTestata[i].Posizione, sesto.PaliTestata[j].Posizione), 1);
    ASSERT_EQ(sesto.FileTestata.size(), 3u);
    const double lunghezze[] = {20, 40, 20};
    for (std::size_t i = 0; i < 3; ++i) {
        const RFilaTestataTiranti& linea = sesto.FileTestata[i];
        EXPECT_NEAR(CalcolaDistanza(linea.Da, linea.A), lunghezze[i], 1e-6);
        EXPECT_NEAR(std::abs(std::sin(CalcolaAngolo(linea.Da, linea.A) - a)), 0, 1e-9);
    }
}

TEST(PaliTestata, HeadLinesOfARowThatCrossesAConcaveFieldTwiceFollowTheRowNotTheOutline)
{
    // Two blocks of 60 m by 40 joined by a neck 4 m wide, turned 70 degrees at UTM coordinates: the rows outside
    // the neck cross both blocks, and the outline meets them in another order than the row does.
    const double a = 70 * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(0, 0) + Ruota({x, y}, a); };
    const CPolig campo = Anello({p(0, 0), p(60, 0), p(60, 18), p(80, 18), p(80, 0), p(140, 0), p(140, 40), p(80, 40),
                                 p(80, 22), p(60, 22), p(60, 40), p(0, 40)});
    int gruppo = 0;
    const CCreaSesto sesto = PaliDelleFile({.DistanzaFile = 5,
                                            .DistanzaPali = 2,
                                            .PuntoOrigine = p(0, 0.5),
                                            .PuntoDirezione = p(10, 0.5),
                                            .PuntoLato = p(0, 10),
                                            .Contorno = campo},
                                           gruppo);
    EXPECT_EQ(gruppo, 8);
    ASSERT_EQ(sesto.PaliTestata.size(), 7u * 4 + 2);
    ASSERT_EQ(sesto.FileTestata.size(), 7u * 2 + 1);
    for (const RFilaTestataTiranti& linea : sesto.FileTestata) {
        EXPECT_EQ(campo.ContienePunto((linea.Da + linea.A) / 2), PosizionePunto::Interno) << linea.Fila;
        EXPECT_NEAR(CalcolaDistanza(linea.Da, linea.A), linea.Fila == 4 ? 140 : 60, 1e-6) << linea.Fila;
    }
}

TEST(PaliTestata, ALimitsSideThatMeetsTheContourAtACornerGetsOneTieRodThere)
{
    // Turned 30 degrees: the south side of the limits, prolonged, runs through the contour's east and west corners.
    const double a = 30 * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(0, 0) + Ruota({x, y}, a); };
    const ContorniTestata contorni{
        Anello({p(0, 0), p(50, -5), p(100, 0), p(110, 10), p(100, 100), p(0, 100), p(-10, 10)}),
        Anello({p(10, 10), p(90, 10), p(90, 90), p(10, 90)})};
    int gruppo = 0;
    const CCreaSesto sesto = TirantiDiOgniLato(contorni, gruppo);
    EXPECT_EQ(gruppo, 4);
    std::vector<Punto2D> tiranti;
    for (const RPaloTestataTiranti& palo : sesto.PaliTestata)
        if (palo.TipoTestata == "Test")
            tiranti.push_back(palo.Posizione);
    ASSERT_EQ(tiranti.size(), 8u);
    ASSERT_EQ(sesto.FileTestata.size(), 8u);
    for (std::size_t i = 0; i < tiranti.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(CalcolaDistanza(tiranti[i], tiranti[j]), 1);
}

TEST(PaliTestata, TieRodsOfAConcaveFieldStayInsideItAndNeverCrossTheNotch)
{
    // A U of 150 m by 100 with a notch 50 m wide and 60 deep, turned 37 degrees; limits 3 m inside. The tops of the
    // arms, prolonged, reach the other arm across the notch; the notch's floor reaches only past the limits.
    const double a = 37 * PiGreco / 180;
    const auto p = [&](double x, double y) { return Utm(0, 0) + Ruota({x, y}, a); };
    const CPolig campo =
        Anello({p(0, 0), p(150, 0), p(150, 100), p(100, 100), p(100, 40), p(50, 40), p(50, 100), p(0, 100)});
    const ContorniTestata contorni{
        campo, Anello({p(3, 3), p(147, 3), p(147, 97), p(103, 97), p(103, 37), p(47, 37), p(47, 97), p(3, 97)})};
    int gruppo = 0;
    const CCreaSesto sesto = TirantiDiOgniLato(contorni, gruppo);
    EXPECT_EQ(gruppo, 8);
    // Two at each outer side and at each top, one at each side of the notch, none at its floor.
    ASSERT_EQ(sesto.FileTestata.size(), 12u);
    EXPECT_EQ(std::ranges::count(sesto.PaliTestata, QString("Test"), &RPaloTestataTiranti::TipoTestata), 12);
    for (const RFilaTestataTiranti& tirante : sesto.FileTestata) {
        EXPECT_NEAR(CalcolaDistanza(tirante.Da, tirante.A), 3, 1e-6);
        EXPECT_EQ(campo.ContienePunto((tirante.Da + tirante.A) / 2), PosizionePunto::Interno);
    }
}

using PaliTestataLavoro = ProvaSesto;

TEST_F(PaliTestataLavoro, StoringDeletesTheNearbyPostsButNotThoseWithPlantsAndReplacesTheOldEndPosts)
{
    AggiungiPunti({{.Nome = "7", .Descrizione = "PALO", .Posizione = ConQuota(Utm(0.4, 0), 0)},
                   {.Nome = "8", .Descrizione = "PALO + PIANTA", .Posizione = ConQuota(Utm(0.2, 0), 0)},
                   {.Nome = "9", .Descrizione = "PALO", .Posizione = ConQuota(Utm(0.6, 0), 0)}});
    CCreaSesto sesto;
    sesto.PaliTestata = {{0, 1, Utm(0, 0), false, "Para"}};
    ASSERT_TRUE(SalvaPaliTestataTiranti(sesto, 0.5));
    EXPECT_THAT(NomiDeiPunti(), testing::ElementsAre("8", "9", "10"));
    sesto.PaliTestata = {{0, 1, Utm(5, 0), false, "Para"}, {0, 2, Utm(9, 0), false, "Para"}};
    ASSERT_TRUE(SalvaPaliTestataTiranti(sesto, 0.5));
    EXPECT_THAT(NomiDeiPunti(), testing::ElementsAre("8", "9", "10", "11"));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa()[2].Posizione.XY(), Utm(5, 0));
    EXPECT_TRUE(EsistonoPaliTestataTiranti());
    ASSERT_TRUE(EliminaPaliTestataTiranti());
    EXPECT_FALSE(EsistonoPaliTestataTiranti());
    EXPECT_THAT(NomiDeiPunti(), testing::ElementsAre("8", "9"));
}

using ReportSestoLavoro = ProvaSesto;

ImpostazioniSesto Impostazioni50()
{
    return {.DistanzaFile = "5", .DistanzaPali = "5", .P1 = Utm(2.5, 2.5), .P2 = Utm(20, 2.5), .P3 = Utm(2.5, 20)};
}

TEST_F(ReportSestoLavoro, AReportThatCannotReplaceTheOldFileAsksAgainAndCancelWritesNeither)
{
    Contorno(Quadrato(50));
    Esigi(SalvaImpostazioniSesto(Impostazioni50()));
    CCreaSesto sesto = SestoDaImpostazioni(Impostazioni50(), false);
    ASSERT_TRUE(CalcolaSesto(sesto, false));
    ASSERT_TRUE(SalvaPuntiSesto(sesto, Impostazioni50()));
    ASSERT_TRUE(QDir().mkpath(Programma.CartellaOutTxt));
    ASSERT_TRUE(ScriviRighe(FileReportStampa("PROVA"), {"prima"}));
    // A folder where the file should be: it can be neither removed nor replaced.
    ASSERT_TRUE(QDir().mkpath(FileReportExcel("PROVA") + "/tenuto"));
    utente.Risposte = {Risposta::Ok, Risposta::Annulla};
    EXPECT_EQ(EsportaReportSesto(nullptr), EsitoSesto::Fermato);
    EXPECT_EQ(utente.Finestre.filter("risulta aperto in Excel").size(), 2);
    // With the reason, which need not be another program: here the folder in the way.
    EXPECT_EQ(utente.Finestre.filter("Impossibile scrivere il file " + FileReportExcel("PROVA")).size(), 2);
    EXPECT_EQ(*LeggiRighe(FileReportStampa("PROVA")), QStringList{"prima"});

    QDir(FileReportExcel("PROVA")).removeRecursively();
    ASSERT_EQ(EsportaReportSesto(nullptr), EsitoSesto::Fatto);
    EXPECT_TRUE(LeggiRighe(FileReportStampa("PROVA"))
                    ->contains("         Totale        500.000            100             10"));
}

TEST_F(ReportSestoLavoro, AConfirmationWithoutAnOutlineKeepsTheStoredLayoutAndItsSettings)
{
    AggiungiPunti({{.Nome = "1", .Posizione = ConQuota(Utm(1, 1), 0), .Gruppo = GruppoPunto::SestoAutomatico}});
    Esigi(SalvaImpostazioniSesto(Impostazioni50()));
    DatiFinSesto dati{.Valori = Impostazioni50(), .PuntiScelti = true, .SestoEsistente = true};
    dati.Valori.DistanzaFile = "3";
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Rimani);
    EXPECT_TRUE(utente.Finestre.contains("Si e' verificato un problema nell'elaborazione."));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoAutomatico).size(), 1u);
    EXPECT_EQ(LeggiImpostazioniSesto().DistanzaFile, "5");

    dati.Valori.DistanzaFile = "abc";
    EXPECT_EQ(ConfermaSesto(dati), EsitoConferma::Rimani);
    EXPECT_TRUE(utente.Finestre.contains("Distanza tre le file non valida"));
}

} // namespace
} // namespace korvine
