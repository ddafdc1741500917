/*
 * Tests the count of plants and posts along the rows of a field, from its geometry to the files it
 * leaves. CalcolaComputo takes an ordered list of row ends, the first and last index to use, the
 * plant spacing, the plants between posts and the first number to give, and returns the rows with
 * their positions. The plain tests check that result and its report, one of them against a slow
 * walk written out here. The ComputoLavoro tests work on a job: EstremiLavoro reads the ends,
 * VerificaComputo checks the settings and SalvaComputoSesto stores the count.
 */
#include "farm/fieldlayout/computo/ComputoSesto.h"

#include "cad/core/Programma.h"
#include "farm/fieldlayout/ProvaSesto.h"
#include "farm/fieldlayout/computo/ComputoLavoro.h"
#include "farm/fieldlayout/computo/ReportComputo.h"
#include "geometry/Angoli.h"
#include "geometry/Intersezioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/ProvaLavoro.h"

#include <cmath>

namespace korvine {
namespace {

using testing::ElementsAre;

// An origin of realistic size, so that the geometry runs with the rounding that real coordinates
// bring: near 5000000 neighbouring doubles are about 1e-9 apart.
constexpr Punto2D Utm{500000, 5000000};

std::vector<CPalo> Estremi(std::initializer_list<std::pair<const char*, Punto2D>> punti)
{
    std::vector<CPalo> estremi;
    // The record number is the index in the list, as the size is read before the element is added.
    // The order given is the order in which CalcolaComputo pairs the ends.
    for (const auto& [nome, punto] : punti)
        estremi.push_back({.Nome = nome, .Punto = Utm + punto, .NumeroRecord = static_cast<int>(estremi.size())});
    return estremi;
}

// The positions are distances along the row from the base line, not coordinates.
std::vector<double> Posizioni(const CFilaComputo& fila, TipoPalo tipo)
{
    std::vector<double> posizioni;
    for (const CPalo& palo : fila.Piante)
        if (palo.Tipo == tipo)
            posizioni.push_back(palo.Posizione);
    return posizioni;
}

/// Two rows of 100 m, 3 m apart.
const std::vector<CPalo> DueFile = Estremi({{"1", {0, 0}}, {"2", {0, 3}}, {"3", {100, 3}}, {"4", {100, 0}}});

TEST(ComputoSesto, PairsTheEndsFromBothSidesOfTheRange)
{
    const auto estremi = Estremi({{"A1", {0, 0}}, {"A2", {0, 3}}, {"A3", {0, 6}}, {"B2", {50, 3}}, {"B1", {50, 0}}});
    // Index 0 pairs with 4 and 1 with 3. A3 in the middle has no partner and gives no row.
    const CCompSesto computo = CalcolaComputo(estremi, 0, 4, 1, 3, 1);
    ASSERT_EQ(computo.File.size(), 2u);
    EXPECT_EQ(computo.File[0].Inizio.Nome + computo.File[0].Fine.Nome, "A1B1");
    EXPECT_EQ(computo.File[1].Inizio.Nome + computo.File[1].Fine.Nome, "A2B2");
    // A range that runs backwards or holds a single end gives no rows instead of failing.
    EXPECT_TRUE(CalcolaComputo(estremi, 4, 0, 1, 3, 1).File.empty());
    EXPECT_TRUE(CalcolaComputo(estremi, 2, 2, 1, 3, 1).File.empty());
}

TEST(ComputoSesto, PutsAPostEveryFewPlantsAndNoneNearTheEnds)
{
    const CCompSesto computo = CalcolaComputo(Estremi({{"1", {0, 0}}, {"2", {10, 0}}}), 0, 1, 1, 3, 1);
    ASSERT_EQ(computo.File.size(), 1u);
    const CFilaComputo& fila = computo.File[0];
    ASSERT_EQ(fila.Piante.size(), 11u);
    // The first position of the first row is set 0.1 m into the row, while the position recorded
    // for it stays 0.
    EXPECT_NEAR(fila.Piante[0].Punto.X - Utm.X, 0.1, 1e-9);
    EXPECT_EQ(fila.Piante[0].Posizione, 0);
    // Three plants between posts put a post at every fourth position. The one due at 0 is too near
    // the end and becomes a plant, so the posts are at 4 and 8. Posts take a number as plants do,
    // so the last of the 11 positions is named 11.
    EXPECT_THAT(Posizioni(fila, TipoPalo::Palo), ElementsAre(4, 8));
    EXPECT_EQ(fila.Piante.back().Nome, "11");
}

TEST(ComputoSesto, AlignsLaterRowsOnTheBaseLineAndTakesWhatLiesJustBeyondAnEnd)
{
    // The second row starts 0.15 m west of the base line and ends 0.15 m short of a multiple of the spacing.
    const auto estremi = Estremi({{"1", {0, 0}}, {"2", {-0.15, 2}}, {"3", {9.85, 2}}, {"4", {10, 0}}});
    const CCompSesto computo = CalcolaComputo(estremi, 0, 3, 1, 3, 1);
    const CFilaComputo& seconda = computo.File.at(1);
    ASSERT_EQ(seconda.Piante.size(), 11u);
    EXPECT_EQ(seconda.Piante.front().Posizione, 0);
    // Position 10 is at x 10, 0.15 m past the row's end at 9.85, and still counts. Position -1
    // would be 0.85 m before the start and does not.
    EXPECT_EQ(seconda.Piante.back().Posizione, 10);
    EXPECT_EQ(seconda.Piante.front().Tipo, TipoPalo::Pianta);
}

TEST(ComputoSesto, GivesNoPositionToARowAlongTheBaseLine)
{
    const auto estremi = Estremi({{"1", {0, 0}}, {"2", {0, 5}}, {"3", {0, 10}}, {"4", {10, 0}}});
    const CCompSesto computo = CalcolaComputo(estremi, 0, 3, 1, 3, 1);
    ASSERT_EQ(computo.File.size(), 2u);
    EXPECT_EQ(computo.File[0].Piante.size(), 11u);
    // The second row lies on x 0, the base line itself, so there is no single crossing to measure
    // from. The row is kept, with its list empty.
    EXPECT_TRUE(computo.File[1].Piante.empty());
}

/// One row walked as the count describes it, candidate after candidate until both ends are far behind.
std::vector<std::pair<double, TipoPalo>> PercorsoLetterale(const CCompSesto& computo, const CFilaComputo& fila,
                                                           bool prima)
{
    const Punto2D u = Versore(fila.Direzione);
    // Position 0 is where the row, extended if need be, crosses the base line, which runs square
    // to DirezioneBase through the first point. It need not lie between the row's ends.
    const auto base = IntersecaRette(Retta::PerAngolo(fila.Inizio.Punto, fila.Direzione),
                                     Retta::PerAngolo(computo.Punto1.Punto, computo.DirezioneBase + PiGreco / 2));
    if (!base)
        return {};
    const double s = computo.DistanzaPiante;
    const int n = computo.PianteFraPali;
    // The walk may start far from the row. On the way towards it neither end is farther than it
    // was from the crossing, so the limit cannot stop the walk before the row is reached; once
    // past, or going the wrong way, both distances grow beyond it.
    const double massima =
        std::max(CalcolaDistanza(*base, fila.Inizio.Punto), CalcolaDistanza(*base, fila.Fine.Punto)) + 2 * s;
    std::vector<std::pair<double, TipoPalo>> indietro, avanti;
    for (const int verso : {-1, 1}) {
        // The counter starts full going forwards, which makes position 0 the first place due for a
        // post, and empty going backwards. With n = 3 and every position on the row, posts fall
        // due at -4, 0, 4 and 8 spacings.
        int c = verso < 0 ? 0 : n;
        for (int j = verso < 0 ? 1 : 0;; ++j) {
            const double t = verso * j * s;
            // Only the point is shifted by 0.1; t, the position stored, stays 0.
            const Punto2D p = *base + u * (prima && verso > 0 && j == 0 ? 0.1 : t);
            const double d1 = CalcolaDistanza(p, fila.Inizio.Punto), d2 = CalcolaDistanza(p, fila.Fine.Punto);
            // Between the ends the two distances add up to the row's length. At e beyond an end
            // the sum is 2e too long, so the first test alone would allow half the tolerance
            // there, and the other two allow it in full.
            if (std::abs(d1 + d2 - fila.Lunghezza) < ScartoPiante || d1 < ScartoPiante || d2 < ScartoPiante) {
                TipoPalo tipo = TipoPalo::Pianta;
                if (++c == n + 1) {
                    // The count restarts even where the post is refused for being near an end: a
                    // plant takes the spot, and the next post stays n + 1 positions further on.
                    c = 0;
                    if (d1 >= DistanzaMinimaPalo && (verso < 0 || d2 >= DistanzaMinimaPalo))
                        tipo = TipoPalo::Palo;
                }
                (verso < 0 ? indietro : avanti).push_back({t, tipo});
            } else if (d1 > massima && d2 > massima) {
                break;
            }
        }
    }
    // The backward half was collected moving away from the base line; reversed, it makes the whole
    // list run in rising position.
    std::reverse(indietro.begin(), indietro.end());
    indietro.insert(indietro.end(), avanti.begin(), avanti.end());
    return indietro;
}

TEST(ComputoSesto, MatchesTheWalkOnTurnedFansOfRowsThatStartBehindTheBaseLine)
{
    // Rows of a turned field at UTM coordinates whose starts fall back along a slanting headland, some of them
    // fanning out; the base line runs square to the first row through its start.
    const struct {
        double Gradi, Indietro, Ventaglio, Passo;
        int Piante;
    } casi[] = {{40, 3.3, 0, 1, 3}, {-117, 1.7, 2, 0.8, 4}, {200, -2.45, 1, 1.25, 2}};
    for (const auto& caso : casi) {
        std::vector<CPalo> inizi, fini;
        const double a = caso.Gradi * PiGreco / 180;
        for (int k = 0; k < 6; ++k) {
            // A positive Indietro starts each later row farther behind the base line. The third
            // case is negative, so its rows start beyond the line and the walk begins off the row.
            const Punto2D inizio{-caso.Indietro * k, 2.8 * k};
            const double d = caso.Ventaglio * k * PiGreco / 180;
            const Punto2D fine = inizio + Punto2D{std::cos(d), std::sin(d)} * (60 + 3.1 * k);
            const auto gira = [&](Punto2D q) {
                return Utm + Punto2D{q.X * std::cos(a) - q.Y * std::sin(a), q.X * std::sin(a) + q.Y * std::cos(a)};
            };
            inizi.push_back({.Punto = gira(inizio)});
            fini.push_back({.Punto = gira(fine)});
        }
        // Starts in order and then ends in reverse, so that row k has indices k and 11 - k, the
        // pairs CalcolaComputo forms from both sides.
        std::vector<CPalo> estremi = inizi;
        estremi.insert(estremi.end(), fini.rbegin(), fini.rend());
        for (std::size_t i = 0; i < estremi.size(); ++i)
            estremi[i].NumeroRecord = static_cast<int>(i);
        const CCompSesto computo =
            CalcolaComputo(estremi, 0, static_cast<int>(estremi.size()) - 1, caso.Passo, caso.Piante, 1);
        ASSERT_EQ(computo.File.size(), 6u);
        for (std::size_t k = 0; k < computo.File.size(); ++k) {
            const auto attese = PercorsoLetterale(computo, computo.File[k], k == 0);
            std::vector<std::pair<double, TipoPalo>> trovate;
            for (const CPalo& pianta : computo.File[k].Piante)
                trovate.push_back({pianta.Posizione, pianta.Tipo});
            // The positions are compared exactly, bit for bit. Here they are a whole number times
            // the spacing; adding 0.8 again and again could differ in the last digits.
            EXPECT_EQ(trovate, attese) << caso.Gradi << " row " << k;
            EXPECT_GT(trovate.size(), 40u);
            if (k > 0 && caso.Indietro > 1)
                EXPECT_LT(trovate.front().first, -1) << "the walk back placed nothing";
        }
    }
}

TEST(ComputoSesto, StaysQuickOnARowNearlyParallelToTheBaseLine)
{
    // The second row shifts 0.001 m sideways over 10 m, so it meets the base line about 1e13 m
    // away. At 0.01 m a step, a walk from there would take some 1e15 steps, while the row itself
    // has room for about 1000 positions.
    const auto estremi = Estremi({{"1", {0, 0}}, {"2", {-1e9, 1}}, {"3", {-1e9 + 1e-3, 11}}, {"4", {10, 0}}});
    const CCompSesto computo = CalcolaComputo(estremi, 0, 3, 0.01, 3, 1);
    EXPECT_LT(computo.File.at(1).Piante.size(), 2000u);
}

TEST(ComputoSesto, MeasuresAndReportsTwoRows)
{
    const CCompSesto computo = CalcolaComputo(DueFile, 0, 3, 1, 3, 5);
    ASSERT_EQ(computo.File.size(), 2u);
    for (const CFilaComputo& fila : computo.File) {
        EXPECT_EQ(fila.Piante.size(), 101u);
        // Posts fall at 4, 8 and so on up to 96, which makes 24; the one due at 100 is on the
        // row's end and is a plant.
        EXPECT_EQ(fila.ContaPali, 24);
    }
    EXPECT_DOUBLE_EQ(computo.AreaTotale, 300);
    EXPECT_DOUBLE_EQ(computo.Perimetro, 206);
    EXPECT_EQ(computo.TotalePiante, 202);
    // Numbering starts at 5 and runs on from row to row, so the last of the 202 positions is 5 +
    // 201 = 206.
    EXPECT_EQ(computo.File[1].Piante.back().Nome, "206");

    Lavoro.LavoroCorrente = "CAMPO1";
    // An outer row has no neighbour on one side, so that half width is 0 and its area is 100 x 1.5
    // = 150. The mean half width is 1.50 and not 0.75, since the missing side is left out of it.
    EXPECT_THAT(CompilaReportComputo(computo, false),
                ElementsAre("Lavoro\tCAMPO1", "Area (mq)\t300.0", "Perimetro (m)\t206.00", "Dist. piante (m)\t1.00",
                            "Piante fra pali\t3", "Numero file\t2", "",
                            "Filare\tFilare\tNumero di\tPali\tSemi-larg.\tSemi-larg.\tFilare\t",
                            "numero\tlunghezza\tpiante\t(intermedi)\tprecedente\tsuccessiva\tArea\t",
                            "1\t100.00\t101\t24\t0.00\t1.50\t150.00\t", "2\t100.00\t101\t24\t1.50\t0.00\t150.00\t",
                            "Totale\t200.00\t202\t48\t\t\t300.00\t",
                            "Media1\t100.00\t101.00\t24.00\t1.50\t1.50\t150.00\t"));
    const QStringList report = CompilaReportComputo(computo, true);
    // With true the labels are padded on the left, here to 20 characters.
    EXPECT_EQ(report[0], QString(14, u' ') + "Lavoro\tCAMPO1");

    const CCompSesto una = CalcolaComputo(DueFile, 0, 1, 1, 3, 5);
    ASSERT_EQ(una.File.size(), 1u);
    // A single row has no half width to average, so those two columns are blank. With no rows at
    // all, every mean is blank.
    EXPECT_EQ(CompilaReportComputo(una, false).last(), "Media1\t3.00\t4.00\t0.00\t\t\t0.00\t");
    EXPECT_EQ(CompilaReportComputo(CalcolaComputo(DueFile, 2, 1, 1, 3, 5), false).last(), "Media1\t\t\t\t\t\t\t");
}

class ComputoLavoro : public ProvaLavoro {
protected:
    static void Punti(std::initializer_list<std::tuple<const char*, Punto2D, GruppoPunto>> punti)
    {
        std::vector<PuntoLavoro> record;
        // The points are given as offsets from the origin and stored at height 0 with their group,
        // which decides whether the count takes them as ends.
        for (const auto& [nome, punto, gruppo] : punti)
            record.push_back({.Nome = nome, .Posizione = ConQuota(Utm + punto, 0), .Gruppo = gruppo});
        AggiungiPunti(record);
    }
};

TEST_F(ComputoLavoro, ChecksTheSettingsInTurn)
{
    Punti({{"1", {0, 0}, GruppoPunto::Rilevato},
           {"9", {5, 5}, GruppoPunto::SestoAutomatico},
           {"b7", {0, 3}, GruppoPunto::Rilevato}});
    const auto estremi = *EstremiLavoro();
    // Point 9 belongs to an automatic planting and is not a row end. The name b7 does not count as
    // the number 7, so the first number to give is 2.
    EXPECT_EQ(estremi.size(), 2u);
    EXPECT_EQ(PrimoNumeroComputo(estremi), 2);

    const ImpostazioniComputo buone{.DistanzaPiante = "1.5", .PianteFraPali = "3"};
    const auto richiesta = VerificaComputo(buone, estremi);
    ASSERT_TRUE(richiesta);
    EXPECT_EQ(richiesta->Ultimo, 1);
    // Names typed by hand are matched without regard to case or outer blanks, so this finds b7 at
    // index 1.
    EXPECT_EQ(VerificaComputo({.Inizio = SceltaInizio::Altro,
                               .Fine = SceltaFine::Altro,
                               .Punto1 = " B7 ",
                               .Punto2 = "1",
                               .DistanzaPiante = "2",
                               .PianteFraPali = "1"},
                              estremi)
                  ->Primo,
              1);
    struct Caso {
        ImpostazioniComputo Impostazioni;
        const char* Errore;
    };
    // Each case has one wrong setting. Point 9 exists in the job but is not among the ends, the
    // spacing takes a point and not a comma, and both numbers must be above zero.
    for (const Caso& caso : {
             Caso{{.Inizio = SceltaInizio::Altro, .Punto1 = "9", .DistanzaPiante = "1", .PianteFraPali = "3"},
                  "Primo punto non valido"},
             Caso{{.Fine = SceltaFine::Altro, .Punto2 = "x", .DistanzaPiante = "1", .PianteFraPali = "3"},
                  "Secondo punto non valido"},
             Caso{{.DistanzaPiante = "1,5", .PianteFraPali = "3"}, "Distanza non valida"},
             Caso{{.DistanzaPiante = "0", .PianteFraPali = "3"}, "Distanza non valida"},
             Caso{{.DistanzaPiante = "1", .PianteFraPali = "2.5"}, "Numero di viti non valido"},
             Caso{{.DistanzaPiante = "1", .PianteFraPali = "0"}, "Numero di viti non valido"},
         })
        EXPECT_EQ(VerificaComputo(caso.Impostazioni, estremi).Motivo(), caso.Errore);
    // The second point is asked for in a list that holds just one.
    EXPECT_EQ(
        VerificaComputo({.Inizio = SceltaInizio::Secondo, .DistanzaPiante = "1", .PianteFraPali = "3"}, {estremi[0]})
            .Motivo(),
        "Primo punto non valido");
}

TEST_F(ComputoLavoro, ReplacesTheEarlierCountOnlyWhenStored)
{
    Punti({{"1", {0, 0}, GruppoPunto::Rilevato},
           {"2", {0, 3}, GruppoPunto::Rilevato},
           {"3", {100, 3}, GruppoPunto::Rilevato},
           {"4", {100, 0}, GruppoPunto::Rilevato},
           {"300", {50, 50}, GruppoPunto::SestoAutomatico}});
    const auto estremi = *EstremiLavoro();
    // The number comes from the ends alone, so it is 5 although a planted point named 300 exists.
    const CCompSesto computo = CalcolaComputo(estremi, 0, 3, 1, 3, PrimoNumeroComputo(estremi));
    Esigi(SalvaComputoSesto(computo));
    const QStringList nomi = NomiDeiPunti();
    // The four ends stay, the 202 new positions follow them, and the automatic point 300 from
    // before is gone.
    ASSERT_EQ(nomi.size(), 4 + 202);
    EXPECT_EQ(nomi[4], "5");
    EXPECT_FALSE(nomi.contains("300"));
    EXPECT_EQ(PuntiDelLavoro().LeggiOAvvisa()[5].Descrizione, "PIANTA");

    const auto righe = LeggiRighe(Programma.CartellaOutTxt + "PROVA_REPORT_PPX.TXT");
    ASSERT_TRUE(righe);
    EXPECT_EQ(righe->value(9), QString(12, u' ') + "1" + QString(7, u' ') + "100.00" + QString(10, u' ') + "101" +
                                   QString(11, u' ') + "24" + QString(9, u' ') + "0.00" + QString(9, u' ') + "1.50" +
                                   QString(7, u' ') + "150.00");
    EXPECT_TRUE(LeggiRighe(Programma.CartellaOutTxt + "PROVA_EXCEL_PPX.TXT"));
}

TEST_F(ComputoLavoro, WritesNoReportWithoutItsFolder)
{
    const QString cartella = Programma.CartellaOutTxt;
    Programma.CartellaOutTxt = cartella + "manca/";
    // The missing folder is announced in a window, which needs this answer.
    utente.Risposte = {Risposta::Ok};
    ScriviReportComputo(CalcolaComputo(DueFile, 0, 3, 1, 3, 5));
    EXPECT_THAT(utente.Finestre, ElementsAre("Directory " + Programma.CartellaOutTxt + " non trovata!"));
    EXPECT_FALSE(EsisteFile(Programma.CartellaOutTxt + "PROVA_EXCEL_PPX.TXT"));
    // The folder is program state and not the test's own, so it is put back.
    Programma.CartellaOutTxt = cartella;
}

TEST_F(ComputoLavoro, StoresTheTableThePlanAndTheReportsThatItAlwaysStored)
{
    // Rows south of the equator turned by an odd angle, counted twice: the bytes of what the count stores are held, so
    // that no quicker way of writing them may change them. The table's date is left out.
    const Punto2D angolo{312345.678, 7212345.678};
    const double a = 37.3 * PiGreco / 180;
    const auto p = [&](double x, double y) {
        return angolo + Punto2D{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    std::vector<PuntoLavoro> estremi;
    for (int i = 0; i < 8; ++i) {
        // Records 0 to 3 start rows 0 to 3 and records 4 to 7 end rows 3 to 0, which gives the
        // mirrored order that the pairing needs.
        const int fila = i < 4 ? i : 7 - i;
        estremi.push_back({.Nome = QString::number(i + 1), .Posizione = ConQuota(p(i < 4 ? 0 : 87.6, fila * 3.1), 0)});
    }
    AggiungiPunti(estremi);
    for (const double distanza : {1.0, 0.7}) {
        // Read again on every pass, because storing a count rewrites the job's points. The second
        // count, at 0.7 m, replaces the first.
        const auto letti = *EstremiLavoro();
        Esigi(SalvaComputoSesto(CalcolaComputo(letti, 0, 7, distanza, 4, PrimoNumeroComputo(letti))));
    }
    // The four fingerprints cover the point table, the drawing and both reports. Any change in
    // record order, number format or spacing shows up here, so a wanted change of format needs new
    // values.
    EXPECT_EQ(ImprontaFile(FileLavoro(FileDi::Punti), true), "4e9d4b921442b06e");
    EXPECT_EQ(ImprontaFile(Programma.CartellaDisegni + "CT_PROVA.dxf"), "ea9db2d61483331c");
    EXPECT_EQ(ImprontaFile(Programma.CartellaOutTxt + "PROVA_REPORT_PPX.TXT"), "f19eb76e96d7c5f8");
    EXPECT_EQ(ImprontaFile(Programma.CartellaOutTxt + "PROVA_EXCEL_PPX.TXT"), "59616877fc917dae");
}

} // namespace
} // namespace korvine
