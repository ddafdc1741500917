// The mosaic that keeps the current job's images.
#pragma once

namespace korvine {

/// Puts the job's images, if it has any, in place of those of the drawing.
void CaricaMosaicoLavoro();

void RegistraAzioniMosaico();

} // namespace korvine
