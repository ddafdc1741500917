/*
 * Draws a polygon and its islands as a solid-filled area, flat at height zero; the job's outline
 * is drawn the same way.
 */
#include "farm/jobs/plan/AreaLavoro.h"

#include "cad/entities/Aree.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"

namespace korvine {

void DisegnaAreaColorata(const CPolig& poligono, Colore colore)
{
    // Fewer than three vertices enclose nothing, so the islands are dropped too: they need the
    // number of the area they belong to.
    if (poligono.Vertici.size() < 3)
        return;
    const auto piani = [](const CPolig& anello) {
        std::vector<Punto3D> vertici;
        for (const RPVertex& vertice : anello.Vertici)
            vertici.push_back(ConQuota(vertice.XY(), 0));
        return vertici;
    };
    Attributi bordo = AttributiPlanimetria("AREA", ColoreRgb(0, 255, 0));
    bordo.Tinta = Nero;
    const int area = CreaArea(bordo, {.Modello = RiempimentoSolido, .Tinta = colore}, piani(poligono));
    for (const CPolig& isola : poligono.Isole)
        if (isola.Vertici.size() >= 3)
            CreaIsola(area, bordo, piani(isola));
}

void DisegnaAreaLavoro(Colore colore)
{
    DisegnaAreaColorata(LeggiContornoLavoro().Poligono, colore);
}

} // namespace korvine
