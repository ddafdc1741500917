// Points from the text export of a handheld collector: "name;kind;east;north;height", where kind "1" is a point.
#pragma once

#include "geometry/Punto.h"

#include <QStringList>

#include <vector>

namespace korvine {

/// The points of the lines of kind "1", in order; fields may be quoted, a line break within. Throws `Errore`, naming
/// the line, for such a line that is cut short or whose east, north or height is no number, as one with a decimal
/// comma, and for a quote that the file never closes.
std::vector<Punto3D> AnalizzaPuntiPalmare(const QStringList& righe);

void ImportaPuntiPalmareASCII(const QString& file);

} // namespace korvine
