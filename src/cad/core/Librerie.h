// Loads the text libraries of the types folder into the drawing, and reports on the message list.
#pragma once

#include "cad/core/Elenco.h"
#include "cad/core/RecordLibrerie.h"

namespace korvine {

// A missing or bad file is reported and leaves its list as it was.

/// Appends the linetypes whose names `elenco` lacks. When the file fails, makes sure that "CONTINUA" is there.
void CaricaFileTipiLinea(const QString& file, Elenco<InfoTipoLinea>& elenco);

/// Appends the file's patterns to `ListaModelliTratteggio`.
void CaricaFileTratteggi(const QString& file);

/// Appends the file's stroke font to `ListaFonti`.
void CaricaFileFonte(const QString& file);

} // namespace korvine
