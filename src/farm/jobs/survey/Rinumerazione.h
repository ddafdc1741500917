// New names for the current job's points, carried into the segments and triangles that name them.
#pragma once

#include "farm/jobs/Schedario.h"

namespace korvine {

/// Equal for two names that stand for one point.
QString ChiaveNomePunto(const QString& nome);

/// `rinomina` changes names and nothing else. Several tables are written: run this inside `TuttoONiente`.
Esito RinominaPunti(const Schedario<PuntoLavoro>& punti,
                    const std::function<void(std::vector<PuntoLavoro>&)>& rinomina);

} // namespace korvine
