// Aligning the columns of a report.
#pragma once

#include <QString>

namespace korvine {

/// Drops the tabs and right-aligns each field in the least multiple of `larghezza` that leaves a blank before it.
QString EspandiTabulazioni(const QString& testo, int larghezza);

} // namespace korvine
