// Loading, renaming and deleting block definitions. A refusal changes nothing, and its reason is fit for a box.
#pragma once

#include "cad/core/Entita.h"
#include "platform/Esito.h"

namespace korvine {

/// Trimmed and in upper case, as references store it.
QString NomeDiBlocco(const QString& nome);

/// Defines a block whose members are the entities of a DXF file, and whose base point is the file's origin.
Esito CaricaBlocco(const QString& file, const QString& nome);

/// The references follow the new name.
Esito RinominaBlocco(const QString& vecchio, const QString& nuovo, const QString& descrizione);

Esito EliminaBlocco(const QString& nome);
void EliminaBlocchiInutilizzati();

/// Opens a listing of the records, one a line, in the text editor.
Esito ScriviElencoRecord(std::span<const InfoEntita> lista, const QString& nomeFile);

} // namespace korvine
