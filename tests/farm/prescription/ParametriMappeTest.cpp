// The parameter sets of prescription maps, found again by their machine type, and the layers of their classes.
#include "farm/prescription/ParametriMappe.h"

#include "cad/core/Database.h"
#include "support/ProvaDisegno.h"

namespace korvine {
namespace {

using testing::Contains;
using ParametriMappe = ProvaDisegno;

TEST_F(ParametriMappe, ASavedSetIsFoundByItsMachineTypeWhateverItsLetters)
{
    // The last two are beyond the old code page, which made them question marks that matched no machine.
    for (const QString tipo : {"SPANDICONCIME", "Vite: filari \"alti\", 2", "Łopata", "播种机"}) {
        ASSERT_TRUE(SalvaParametriMappa(GrandezzeMappa[0], {.TipoMacchina = tipo, .Step = "50", .Max = "120"}));
        EXPECT_THAT(TipiMacchinaSalvati(), Contains(tipo));
        const auto associazione = CaricaParametriMacchina(tipo);
        ASSERT_TRUE(associazione) << tipo.toStdString();
        EXPECT_EQ(associazione->StepMappa, 50);
        EXPECT_EQ(associazione->MaxMappa, 120);
    }
    const Risultato<int> creati = CreaLayerClassi(*CaricaParametriMacchina("播种机"));
    ASSERT_TRUE(creati);
    EXPECT_EQ(*creati, 3);
    EXPECT_EQ(Database.ListaLayer[3].Nome, "120 kg ha");
}

} // namespace
} // namespace korvine
