// The three shapefile commands, with their dialogs and questions.
#pragma once

namespace korvine {

/// Fills `ListaPoligoniPrescrizione`, and offers to store the polygons as constraints.
void ImportaMappePrescrizioneShape();
/// Makes one ring of the file, which the user picks, the job's outline.
void ImportaPoligonoShape();
void EsportaPoligoniShape();

} // namespace korvine
