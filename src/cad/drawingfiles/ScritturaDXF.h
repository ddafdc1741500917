// Writes the drawing as a DXF file.
#pragma once

#include "cad/drawingfiles/OpzioniDXF.h"
#include "platform/Esito.h"

namespace korvine {

/// Creates or replaces the file; a failure leaves the old one. It changes nothing in the drawing, and shows nothing
/// but the gauge.
Esito ScriviDXF(const QString& nomeFile, const OpzioniScritturaDXF& opzioni);

/// What of the drawing that the file would hold the format leaves out.
struct TralasciatiNelFormato {
    int Attributi = 0;   ///< Hidden attributes, which other programs would show (`TralasciatoNelFormato`).
    int Riempimenti = 0; ///< Hatches, areas and 3D faces written without their fill (`RiempimentoTralasciato`).
    int Colori = 0; ///< Entities and layers whose colour goes as the nearest of the palette (`ColoreApprossimato`).

    int Totale() const { return Attributi + Riempimenti + Colori; }
};
TralasciatiNelFormato EntitaTralasciateNelFormato(const OpzioniScritturaDXF& opzioni);

/// Says in the message list what a file just written left out of the drawing, by kind.
void AvvisaDelleEntitaTralasciate(const OpzioniScritturaDXF& opzioni);

} // namespace korvine
