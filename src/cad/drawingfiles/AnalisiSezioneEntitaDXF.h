// The ENTITIES section of a DXF file, read in stretches that helper threads take ahead of the caller.
#pragma once

#include "cad/drawingfiles/AnalisiEntitaDXF.h"

namespace korvine {

/// Reads the entities from the group 0 that `gruppi` stands on up to the group that ends the section, and leaves
/// `gruppi` there. The text is cut into stretches that each begin with an entity. Helpers read stretches ahead with
/// names of their own; the caller takes them in order, where they begin just where its reading stands, and reads
/// itself whatever they could not, so the records and the names are those of a reading in order, whatever the number
/// of threads. Errors are those of such a reading too, and so are the entities counted in `tralasciati`.
/// `Avanzamento` is told on the caller's thread.
void LeggiSezioneEntita(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni,
                        std::vector<InfoEntita>& record, TralasciatiDXF& tralasciati, bool tavolozza);

} // namespace korvine
