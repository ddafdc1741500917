// The current job's points with their texts, and its linework, as entities of a plan.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "geometry/Punto.h"
#include "platform/Esito.h"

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

/// What a plan is drawn from: the current job's points, contours and layout limits, read whole.
struct TabellePlanimetria {
    std::vector<PuntoLavoro> Punti;
    std::vector<SegmentoLavoro> Contorni, Limiti;
};

/// Fails, naming the table, when one cannot be read; a caller then leaves the drawing as it is. With `punti`, the
/// points are taken from there, as a change has just read them back from their table.
Risultato<TabellePlanimetria> LeggiTabellePlanimetria(Risultato<std::vector<PuntoLavoro>>* punti = nullptr);

/// Gives the bottom right corner of the points drawn, if any. A job of the guidance system gets its swaths instead.
/// A field in which no point has a height is passed over; without any other there is no linework either.
std::optional<Punto2D> DisegnaPuntiPlanimetria(const OpzioniPuntiPlanimetria& opzioni,
                                               const TabellePlanimetria& tabelle);
/// The same on the tables as they are now; a table that cannot be read is shown, and nothing is drawn.
std::optional<Punto2D> DisegnaPuntiPlanimetria(const OpzioniPuntiPlanimetria& opzioni);

} // namespace korvine
