// Samples of linetypes, for lists and boxes.
#pragma once

#include "cad/core/RecordLibrerie.h"

#include <QPointF>

class QPainter;

namespace korvine {

/// A horizontal sample in the painter's pen, at ten pixels to a unit.
void DisegnaCampioneTipoLinea(QPainter& pittore, const InfoTipoLinea& tipo, QPointF inizio, double lunghezza);

} // namespace korvine
