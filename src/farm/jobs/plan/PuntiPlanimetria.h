// The current job's points with their texts, and its linework, as entities of a plan.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "geometry/Punto.h"

#include <QStringList>

#include <optional>

namespace korvine {

struct OpzioniPuntiPlanimetria {
    QStringList CampiQuota; ///< The height fields to draw, in order.
    int Scala = 1000;       ///< The denominator that sizes the texts.
    bool DisegnaPunti = true;
    bool ContorniVincoli = false;  ///< Contours, constraints and layout limits, a line for each segment.
    bool ContornoLimiti = false;   ///< The outline and the ring of the layout limits, as polylines.
    bool QuotaSconosciuta = false; ///< Points without a height too, at 0.
    bool QuotaZero = false;        ///< Every point at height 0.
    /// Moves the points of each field, but not the linework, so that their top left corner lies here.
    std::optional<Punto2D> Affianca = {};
};

/// Gives the bottom right corner of the points drawn, if any. A job of the guidance system gets its swaths instead.
/// A field in which no point has a height is passed over; without any other there is no linework either.
std::optional<Punto2D> DisegnaPuntiPlanimetria(const OpzioniPuntiPlanimetria& opzioni);

/// `tabella` is `FileDi::Contorni` or `FileDi::Linee`.
void DisegnaSegmentiLavoro(FileDi tabella);
void DisegnaContornoPolilinea(FileDi tabella);

} // namespace korvine
