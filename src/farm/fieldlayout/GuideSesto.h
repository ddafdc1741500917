// Guide lines at a spacing inside the layout limits, and planting points at their crossings and ends, or in a row.
#pragma once

#include "geometry/Figure.h"
#include "platform/Esito.h"

namespace korvine {

/// The box of the current job's points; all 0 when it has none.
Rettangolo CalcolaEstensionePuntiLavoro();

/// Points of group "+" where two lines of the drawing cross, and at the ends of lines, strictly inside `riquadro`.
/// Lines on the limits' layer cross nothing. Gives the number created, and says it; a set that cannot be stored is a
/// failure, which the caller shows.
Risultato<int> CreaPuntiMultipli(bool intersezioni, bool fineLinea, const Rettangolo& riquadro);

enum class VersoGuide { Parallele, Ortogonali };

/// Fills the limits, or else the outline, with lines `distanza` apart, parallel to `linea` and one along it, or at
/// right angles and one through its start. Each stretch inside is a line. Gives their number, and says it.
int CreaLineeGuida(const Segmento& linea, double distanza, VersoGuide verso);

/// Points of group "+" from A every `distanza`, the last the first at B or beyond it, and the line A-B. A set that the
/// user declines, or that memory cannot hold, makes nothing and is no failure; one that cannot be stored is.
Esito CreaPuntiDaAB(const Segmento& ab, double distanza);

} // namespace korvine
