/*
 * Builds areas and islands as runs of records, one head followed by four edges, and checks that
 * the polygon loaded from the first area takes its islands but stops before the second area.
 */
#include "cad/core/PoligonoDaEntita.h"

#include <gtest/gtest.h>

namespace korvine {

namespace {

void AggiungiQuadrato(std::vector<InfoEntita>& record, Genere genere, double da, double a)
{
    const Punto3D angoli[] = {{da, da}, {a, da}, {a, a}, {da, a}};
    record.emplace_back().TipoEntita = genere;
    for (int i = 0; i < 4; ++i) {
        InfoEntita& lato = record.emplace_back();
        lato.TipoRecord = Ruolo::Continuazione;
        lato.TipoEntita = genere;
        lato.P1 = angoli[i];
        lato.P2 = angoli[(i + 1) % 4];
    }
}

} // namespace

TEST(PoligonoDaEntita, AnAreaBringsItsIslandsAndNothingOfTheNextEntity)
{
    std::vector<InfoEntita> record;
    AggiungiQuadrato(record, Genere::Area, 0, 10);
    AggiungiQuadrato(record, Genere::Area, 20, 30);
    AggiungiQuadrato(record[0].Figli.Vettore(), Genere::Isola, 1, 2);
    AggiungiQuadrato(record[0].Figli.Vettore(), Genere::Isola, 4, 6);

    CPolig poligono = CaricaDaEntita({record, 0});
    EXPECT_EQ(poligono.Normalizza(), StatoAnello::Pulito);
    EXPECT_EQ(poligono.Isole.size(), 2u);
    // 10 x 10 less the islands of 1 x 1 and 2 x 2: 100 - 1 - 4 = 95.
    EXPECT_EQ(poligono.CalcolaArea(ConIsole::Si), 95);
}

} // namespace korvine
