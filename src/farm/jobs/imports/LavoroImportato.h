// Storing what an import has read as a new job.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <span>

namespace korvine {

/// Gives the archive the fields of struct.inf when those are more than its own.
Esito AdeguaArchivioLavori();

/// Creates the job that the record names and makes it current. With `sostituisci`, a job of that name gives way to
/// it. A failure leaves all jobs as they were.
Esito CreaLavoroImportato(SchedaLavoro scheda, std::span<const PuntoLavoro> punti, bool sostituisci = false);

} // namespace korvine
