// The printed list of the current job's points.
#pragma once

#include "farm/jobs/RecordLavoro.h"

#include <QStringList>

#include <span>

namespace korvine {

/// The lines of the table report.
QStringList ReportPunti(const QString& lavoro, std::span<const PuntoLavoro> punti);

void StampaDatiPuntiLavoro();

} // namespace korvine
