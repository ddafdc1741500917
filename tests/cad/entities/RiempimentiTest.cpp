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
    EXPECT_FALSE(CreaTratteggioDaSelezione({}, {}));
    EXPECT_EQ(Database.ListaEntita.Conta(), 1);

    CreaPolilinea({.Selezione = Selezionato}, Campo);
    CreaPolilinea({.Selezione = Selezionato}, Stagno);
    CreaPolilinea({}, Stagno);
    const int prima = Database.ListaEntita.Conta();
    ASSERT_EQ(
        CreaTratteggioDaSelezione({.Operazione = NuovaOperazione(Comando::Tratteggio)}, {.Modello = RiempimentoSolido}),
        prima);
    PittoreDiProva pittore;
    DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(prima));
    EXPECT_THAT(pittore.Anelli, testing::ElementsAre(testing::SizeIs(4), testing::SizeIs(4)));

    AnnullaUltimaOperazione();
    EXPECT_EQ(Database.ListaEntita.Conta(), prima);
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
    EXPECT_TRUE(disegna(Database.ListaModelliTratteggio.Conta()).Linee.empty());
}

} // namespace
} // namespace korvine
