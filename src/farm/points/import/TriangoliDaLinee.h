// A terrain model that was drawn as single lines, one for each edge.
#pragma once

#include "farm/points/import/Importazione.h"

namespace korvine {

struct Triangolazione {
    /// In order of first appearance. Equal in plan but not in height, they are two corners.
    std::vector<Punto3D> Vertici;
    std::vector<std::array<int, 3>> Triangoli;
};

/// Every triangle whose edges are line entities of the list; their ends must be exactly equal in plan.
Triangolazione CercaTriangoliDaLinee(std::span<const InfoEntita> linee);

/// Replaces the job's points and triangles, and reports how many triangles there are.
void SalvaTriangolazione(Importazione& importazione, const Triangolazione& triangolazione);

} // namespace korvine
