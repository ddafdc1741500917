// Writes the drawing as a DXF file.
#pragma once

#include "cad/drawingfiles/OpzioniDXF.h"
#include "platform/Esito.h"

namespace korvine {

/// Creates or replaces the file; a failure leaves the old one. It changes nothing in the drawing, and shows nothing
/// but the gauge.
Esito ScriviDXF(const QString& nomeFile, const OpzioniScritturaDXF& opzioni);

} // namespace korvine
