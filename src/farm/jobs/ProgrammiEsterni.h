// Handing a file to another program, and telling the user when that fails.
#pragma once

#include "platform/Documenti.h"

namespace korvine {

/// Opens the file with `apri`, and tells whether that went well.
bool EseguiShell(const QString& file, EsitoApertura (*apri)(const QString&) = ApriDocumento);

/// Offers to open a copy of the current job's points in the spreadsheet program.
void EditaPuntiInExcel();

} // namespace korvine
