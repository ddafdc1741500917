#include "farm/fieldlayout/PuntiSesto.h"

#include "cad/entities/Testi.h"
#include "farm/fieldlayout/ProvaSesto.h"

namespace korvine {
namespace {

using PuntiSesto = ProvaSesto;
using testing::ElementsAre;

TEST_F(PuntiSesto, ABatchNamesItsPointsInOrderSkipsTakenPlacesAndDrawsThemOnceStored)
{
    AggiungiPunti({{.Nome = "1", .Posizione = ConQuota(Utm(0, 0), 0)}, {.Nome = "3"}});
    Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(LayerPiano());
    ASSERT_TRUE(aggiunta);
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(0.01, 0), 0), {}, "+").Nome, "1");
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(5, 0), 0), "Palo", "+").Nome, "2");
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(5, 0.014), 0), {}, "+").Nome, "2");
    EXPECT_EQ(aggiunta->Aggiungi(ConQuota(Utm(10, 0), 0), {}, "+").Nome, "4");
    EXPECT_EQ(ContaSu(LayerPianoSesto, Genere::Punto), 0);
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "3"));

    ASSERT_TRUE(aggiunta->Salva());
    EXPECT_EQ(aggiunta->Creati(), 2);
    EXPECT_THAT(NomiDeiPunti(), ElementsAre("1", "3", "2", "4"));
    EXPECT_EQ(PuntiDelGruppo(GruppoPunto::SestoManuale).size(), 2u);
    EXPECT_EQ(ContaSu(LayerPianoSesto, Genere::Punto), 2);

    std::vector<Scritta> etichette;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Testo) {
            EXPECT_EQ(entita->Operazione, 0);
            etichette.push_back(ScrittaDi(entita.Testa()));
        }
    ASSERT_EQ(etichette.size(), 2u);
    EXPECT_EQ(etichette[0].Testo, "2");
    EXPECT_NEAR(etichette[0].Punto.X - Utm(5, 0).X, 0.5, 1e-9);
    EXPECT_NEAR(etichette[0].Punto.Y - Utm(5, 0).Y, 0.5, 1e-9);
    EXPECT_NEAR(etichette[0].Altezza, 1.5, 1e-9);
}

} // namespace
} // namespace korvine
