// The list of points that goes to the map viewer and comes back: "number;latitude;longitude;height" on each line.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Datum.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

struct ListaVisore {
    /// A point whose name is not an integer is listed under an unused number.
    ListaVisore(std::vector<PuntoLavoro> punti, const FusoUTM& fuso);

    /// The points of a list that came back. An unchanged line gives its whole original record, which a trip through
    /// degrees would not; a line without a position is skipped, and a list of nothing else is a failure. A new point
    /// far from the grid, or across the equator, fails the whole list.
    Risultato<std::vector<PuntoLavoro>> Rileggi(const QStringList& righe) const;

    const std::vector<PuntoLavoro> Punti;
    const FusoUTM Fuso;
    QStringList Righe; ///< One for each point.
};

} // namespace korvine
