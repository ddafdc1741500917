// The files that the program keeps for a while under names of its own choosing (the map viewer's list and answers, the
// outside CAD program's script, a server's lists, the copies that a window's Annulla puts back) lie in one folder of
// this run's below the temporary folder, which others may share: made fresh under a random name when first needed, open
// to this user alone, and refused, never followed, whenever a link or another's folder stands in its place. Nothing
// joins a name of its own to the temporary folder itself.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// The run's folder below `Programma.CartellaTmp`, with a final slash. It is made when first asked for, and again
/// when the temporary folder's setting has changed or the folder is gone; it goes when the program ends.
Risultato<QString> CartellaProvvisoria();

/// Removes the folders that earlier runs, cut short by a kill, left below the temporary folder; those of the runs
/// going on now stay.
void EliminaCartelleProvvisorieLasciate();

/// The file `nome` of the run's folder.
Risultato<QString> FileProvvisorio(const QString& nome);

} // namespace korvine
