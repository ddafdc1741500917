// Writes the drawing as a DXF file.
#pragma once

#include "cad/drawingfiles/OpzioniDXF.h"
#include "platform/Esito.h"

namespace korvine {

/// Creates or replaces the file; a failure leaves the old one. It changes nothing in the drawing, and shows nothing
/// but the gauge.
Esito ScriviDXF(const QString& nomeFile, const OpzioniScritturaDXF& opzioni);

/// How many entities of the drawing that the file would hold the format leaves out (`TralasciatoNelFormato`).
int EntitaTralasciateNelFormato(const OpzioniScritturaDXF& opzioni);

/// Says in the message list what a file just written left out of the drawing.
void AvvisaDelleEntitaTralasciate(const OpzioniScritturaDXF& opzioni);

} // namespace korvine
