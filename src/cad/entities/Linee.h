// Line entities.
#pragma once

#include "cad/entities/Creazione.h"
#include "geometry/Figure.h"

namespace korvine {

int CreaEntitaLinea(const Attributi& attributi, const Punto3D& da, const Punto3D& a);

/// Of a line, or of one side of an area, an island, a 3D face or a hatch.
inline Segmento SegmentoDi(const InfoEntita& record)
{
    return {record.P1.XY(), record.P2.XY()};
}

} // namespace korvine
