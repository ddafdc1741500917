// Creating, copying, moving and deleting whole jobs. Nothing here asks or shows anything.
#pragma once

#include "farm/jobs/Lavoro.h"

namespace korvine {

/// `VerificaNuovoLavoro`, which also refuses a name that only the archive still holds.
Risultato<QString> ControllaNomeLavoro(const QString& file);
/// Fails, saying so, unless the archive has the job.
Esito ControllaLavoroInArchivio(const QString& lavoro);

/// Creates the empty tables and the archive record, all or none, and gives the job's name. `file` is a name or the
/// path of the points table.
Risultato<QString> CreaNuovoLavoro(const QString& file);
/// The same, with the data of an existing job, its triangles apart.
Risultato<QString> DuplicaLavoro(const QString& origine, const QString& file);

/// Refuses the current job and the example.
Esito ControllaEliminabile(const QString& lavoro);
/// The record, the files and, unless kept, the job's drawings (`DisegniDelLavoro`), all in one change.
enum class DisegniEliminati { Si, No };
Esito EliminaLavoro(const QString& lavoro, DisegniEliminati disegni = DisegniEliminati::Si);

/// Writes the job's files and its record, as a .krs, into another folder.
Esito SalvaLavoroInCartella(const QString& lavoro, const QString& cartella);
/// The name of the job that a .krs or a .krw belongs to.
Risultato<QString> NomeLavoroDaCaricare(const QString& file);
/// Brings in the job of that .krs or .krw under the name `lavoro`, which the archive must not have.
Esito CaricaLavoroDaCartella(const QString& file, const QString& lavoro);

/// Copies those files of these kinds that exist, going on after a failure. The paths have no extension.
Esito CopiaFileLavoro(const QString& origine, const QString& destinazione, const std::vector<FileDi>& tipi);

} // namespace korvine
