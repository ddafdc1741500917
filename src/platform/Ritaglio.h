// Cuts figures down to a box, so that coordinates of any size can be handed to a rasteriser.
#pragma once

#include <QPolygonF>
#include <QRectF>

#include <cmath>

namespace korvine {

inline bool PuntoFinito(QPointF punto)
{
    return std::isfinite(punto.x()) && std::isfinite(punto.y());
}

/// Moves the ends that lie outside onto the box. False when nothing is left, or an end is not finite.
bool RitagliaLinea(QPointF& a, QPointF& b, const QRectF& limiti);

/// A ring that fills the same part of the box. Empty when a vertex is not finite.
QPolygonF RitagliaAnello(QPolygonF anello, const QRectF& limiti);

} // namespace korvine
