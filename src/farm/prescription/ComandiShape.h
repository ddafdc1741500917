// The three shapefile commands, with their dialogs and questions.
#pragma once

#include "geometry/Poligono.h"
#include "platform/Esito.h"

#include <QStringList>

#include <functional>

namespace korvine {

/// The heading and then a line for each polygon, of the list from which the user picks the outline: number, part,
/// points, hectares, metres of perimeter and attributes, in columns.
QStringList RighePoligoni(const std::vector<CPolig>& poligoni);

/// What an import of the file stores once the user has answered, in one change: the job emptied first when `svuota`,
/// then what `salva` stores, the folder of the file and the plan. A kill never leaves the job emptied without what was
/// to take its place. Shows a failure; true when all was stored.
bool ConcludiImportazioneShape(const QString& file, bool svuota, const std::function<Esito()>& salva);

/// Fills `ListaPoligoniPrescrizione`, and offers to store the polygons as constraints.
void ImportaMappePrescrizioneShape();
/// Makes one ring of the file, which the user picks, the job's outline.
void ImportaPoligonoShape();
void EsportaPoligoniShape();

} // namespace korvine
