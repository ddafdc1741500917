/*
 * Checks the report's text by line position: first for a survey and three variants of a machine
 * job in one list, then for the survey alone with the flag set. A line added to one job's block
 * shifts the indexes of those after it.
 */
#include "farm/jobs/archive/EsportaArchivio.h"

#include "cad/printing/TabellaReport.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(RapportoLavori, MachineLinesOnlyForMachineJobsAndTheWorkedShareOnlyInAnOutlineMode)
{
    const SchedaLavoro rilievo{.Nome = "rilievo nord", .SuperficiePiana = "41042.4"};
    const SchedaLavoro conContorno{.Nome = "CAMPO",
                                   .TipoImport = "PT",
                                   .Modalita = "3",
                                   .SuperficieLavorata = "12345",
                                   .PercentualeLavorata = " 85% ",
                                   .OraInizio = "08:00:00",
                                   .OraFine = "10:30:00"};
    SchedaLavoro senzaQuota = conContorno;
    senzaQuota.PercentualeLavorata.clear();
    SchedaLavoro senzaContorno = conContorno;
    senzaContorno.Modalita = "1";

    const QStringList righe = RapportoLavori({rilievo, conContorno, senzaQuota, senzaContorno}, false);
    // A title, 17 common lines, eight more for a machine job and three closing ones: 21 and 29
    // lines, 108 in all.
    constexpr int Rilievo = 1 + 17 + 3, Macchina = 1 + 17 + 8 + 3;
    // Stops on a wrong count, as the indexes below could pass the list's end.
    ASSERT_EQ(righe.size(), Rilievo + 3 * Macchina);
    EXPECT_EQ(righe[0].trimmed(), "LAVORO: RILIEVO NORD");
    EXPECT_EQ(righe[16], "  Superficie totale: mq. 41042");
    EXPECT_EQ(righe[17], "  Perimetro: m. Non definito");
    // No record sets a perimeter; mode 3 words that differently from mode 1.
    EXPECT_EQ(righe[Rilievo + 17], "  Perimetro: m. Non calcolato");
    EXPECT_EQ(righe[Rilievo + 18], "  Superficie trattata: mq. 12345 (85%)");
    EXPECT_EQ(righe[Rilievo + 22], "  Durata lavoro: 02:30:00");
    EXPECT_EQ(righe[Rilievo + Macchina + 18], "  Superficie trattata: mq. 12345");
    EXPECT_EQ(righe[Rilievo + 2 * Macchina + 17], "  Perimetro: m. Non definito");
    // This record still holds 85%; its mode alone keeps the share out.
    EXPECT_EQ(righe[Rilievo + 2 * Macchina + 18], "  Superficie trattata: mq. 12345");

    const QStringList pdf = RapportoLavori({rilievo}, true);
    EXPECT_EQ(pdf[0], FilettoReport);
    EXPECT_EQ(pdf[1].trimmed(), "LAVORO RILIEVO NORD");
    EXPECT_EQ(pdf[2], FilettoReport);
    // The two rules around the title make 23.
    EXPECT_EQ(pdf.size(), Rilievo + 2);
}

} // namespace
} // namespace korvine
