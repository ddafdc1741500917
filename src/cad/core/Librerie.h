// Loads the text libraries of the types folder into the drawing, and reports on the message list.
#pragma once

#include "cad/core/Elenco.h"
#include "cad/core/RecordLibrerie.h"

namespace korvine {

/// Where a library is: a bare name is looked for in `CartellaTipi`, then in the program folder.
QString PercorsoLibreria(const QString& file);

// A missing or bad file is reported, leaves its list as it was and gives false.

/// Appends the linetypes whose names `elenco` lacks. When the file fails, makes sure that "CONTINUA" is there.
bool CaricaFileTipiLinea(const QString& file, Elenco<InfoTipoLinea>& elenco);

/// Appends the file's patterns to `ListaModelliTratteggio`.
bool CaricaFileTratteggi(const QString& file);

/// Appends the file's stroke font to `ListaFonti`, under the name `PercorsoLibreria(file)`.
bool CaricaFileFonte(const QString& file);

} // namespace korvine
