// Point entities, and the symbols that show them.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"

namespace korvine {

/// A symbol's code is one of these figures, plus either frame or both.
enum CodiceSimbolo : int {
    SimboloPuntino = 0,
    SimboloNessuno = 1,
    SimboloPiu = 2,
    SimboloCroce = 3,
    SimboloTacca = 4,
    SimboloCerchio = 32,
    SimboloQuadrato = 64,
};

/// The record of a point, without its handle.
InfoEntita RecordPunto(const Attributi& attributi, const Punto3D& punto);
int CreaEntitaPunto(const Attributi& attributi, const Punto3D& punto);

/// Draws the symbol with lines, curves and dots. A positive `dimensione` is in pixels and a negative one in world
/// units; a negative `stile` is drawn dotted, and an unknown one as a dot.
void DisegnaSimboloPunto(Pittore& pittore, Punto2D punto, int stile, double dimensione);

/// The room that a point takes with the drawing's symbol.
Estensione EstensionePunto(const Punto3D& punto);

} // namespace korvine
