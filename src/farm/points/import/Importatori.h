// The importer of each kind of file.
#pragma once

#include "farm/points/import/Importazione.h"

namespace korvine {

/// Whether files of that kind can be read.
bool FormatoSupportato(const FormatoImportazione& formato);
/// `EseguiImportazione` with the importer of the mode that the options name.
bool ImportaPunti(Tabella& punti, const OpzioniImportazione& opzioni);

/// The field book of a surveying program, with its break lines.
void ImportaLibretto(Importazione& importazione);

} // namespace korvine
