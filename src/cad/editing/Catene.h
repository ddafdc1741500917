// Chains segments whose ends meet.
#pragma once

#include "cad/entities/Creazione.h"

namespace korvine {

inline constexpr double TolleranzaUnione = TolleranzaGeometrica * 10000;

struct SegmentoUnione {
    Punto3D Inizio;
    Punto3D Fine;
    double Bulge = 0;
    Attributi Aspetto = {};

    SegmentoUnione Invertito() const { return {Fine, Inizio, Bulge == 0 ? 0 : -Bulge, Aspetto}; }
};

/// Puts every segment into one chain, turned so that it starts where the one before ends, in height too. A chain starts
/// at a loose end while there is any; wherever there is a choice, the segment that reaches further west wins.
std::vector<std::vector<SegmentoUnione>> Concatena(std::vector<SegmentoUnione> segmenti);

} // namespace korvine
