// The three shapefile commands, with their dialogs and questions.
#pragma once

#include "geometry/Poligono.h"

#include <QStringList>

namespace korvine {

/// The heading and then a line for each polygon, of the list from which the user picks the outline: number, part,
/// points, hectares, metres of perimeter and attributes, in columns.
QStringList RighePoligoni(const std::vector<CPolig>& poligoni);

/// Fills `ListaPoligoniPrescrizione`, and offers to store the polygons as constraints.
void ImportaMappePrescrizioneShape();
/// Makes one ring of the file, which the user picks, the job's outline.
void ImportaPoligonoShape();
void EsportaPoligoniShape();

} // namespace korvine
