/*
 * Drives the point picker and the choice list as a user would, and checks the lines of the points
 * report. The answers to the modal windows are queued before the call that opens them, one for
 * each window in order, because that call returns only when its window closes.
 */
#include "farm/jobs/survey/ReportPunti.h"
#include "farm/jobs/survey/ui/FinScegliPunto.h"
#include "farm/jobs/survey/ui/FinScelte.h"
#include "support/Operatore.h"
#include "support/ProvaLavoro.h"

namespace korvine {
namespace {

using FinestrePunti = ProvaLavoro;

// Leaves a window without a choice, for which the caller must get an empty result.
void Chiudi(const Operatore& finestra)
{
    finestra.Finestra().close();
}

TEST_F(FinestrePunti, ThePickerGivesTheCurrentPointAndNothingWhenClosed)
{
    AggiungiPunti({{"A", "pozzo", {500001, 5000002, 3}}, {"B", {}, {500004, 5000005, 6}}});
    // Rows count from 0 and the title from 1, so row 1 shows as 2/2. The second answer serves the
    // second call.
    const RisposteModali risposte{[](const Operatore& finestra) {
                                      EXPECT_TRUE(finestra.Imposta("GrigliaPunti", "1"));
                                      EXPECT_EQ(finestra.Finestra().windowTitle(), "Linea corrente: 2/2");
                                      finestra.Premi("OK");
                                  },
                                  Chiudi};
    EXPECT_EQ(ScegliPuntoLavoro().value().XY(), (Punto2D{500004, 5000005}));
    EXPECT_FALSE(ScegliPuntoLavoro());
}

TEST_F(FinestrePunti, TheListGivesTheChosenLineAndNothingWhenClosed)
{
    const RichiestaScelta richiesta{
        .Titolo = "Parti", .Intestazione = "N.  Area", .Righe = {"1   20.5", "2   31.0"}, .PassoFisso = true};
    const RisposteModali risposte{[](const Operatore& finestra) {
                                      finestra.Imposta("Lista", "1");
                                      finestra.Premi("SBOK");
                                  },
                                  Chiudi};
    EXPECT_EQ(ScegliVoce(richiesta), 1);
    EXPECT_FALSE(ScegliVoce(richiesta));
}

TEST_F(FinestrePunti, TheReportLeavesAnUnknownHeightEmpty)
{
    const std::vector<PuntoLavoro> punti{
        {"1", "PIVOT2", {500000.126, 5000000, QuotaMancante}, {}, GruppoPunto::SestoManuale},
        {"2", {}, {1, 2, 3}, {}, GruppoPunto::SestoAutomatico}};
    // The first nine lines of the report are skipped. Coordinates are rounded to two decimals,
    // 500000.126 to 500000.13, and a missing height leaves its field empty between two signs.
    EXPECT_THAT(ReportPunti("PROVA", punti).mid(9), testing::ElementsAre(" ", "§1§500000.13§5000000.00§§PIVOT2§Pivot§",
                                                                         "§2§1.00§2.00§3.00§§Sesto (Auto)§"));
}

} // namespace
} // namespace korvine
