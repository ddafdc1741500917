#include "farm/jobs/plan/AreaLavoro.h"

#include "cad/entities/Aree.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"

namespace korvine {

void DisegnaAreaColorata(const CPolig& poligono, Colore colore)
{
    if (poligono.Vertici.size() < 3)
        return;
    std::vector<Punto3D> vertici;
    for (const RPVertex& vertice : poligono.Vertici)
        vertici.push_back(ConQuota(vertice.XY(), 0));
    Attributi bordo = AttributiPlanimetria("AREA", ColoreRgb(0, 255, 0));
    bordo.Tinta = Nero;
    CreaArea(bordo, {.Modello = RiempimentoSolido, .Tinta = colore}, vertici);
}

void DisegnaAreaLavoro(Colore colore)
{
    DisegnaAreaColorata(LeggiContornoLavoro().Poligono, colore);
}

} // namespace korvine
