// Storing what an import has read as a new job.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <functional>
#include <span>

namespace korvine {

/// Gives the archive the fields of struct.inf when those are more than its own.
Esito AdeguaArchivioLavori();

/// In the archive, or with a points table of its own that a new job would overwrite.
bool LavoroEsistente(const QString& lavoro);

/// The name followed by the first "_1", "_2" ... that is free; a name too long for that loses letters before its own
/// number, as `AccorciaNome` cuts it, and a character that a job's name may not hold is changed.
QString NomeNumerato(const QString& nome, const std::function<bool(const QString&)>& occupato);

/// The name that a job made of a file takes: its letters that the archive's page lacks, or that a job's name may not
/// hold, changed, and cut to the length. What the watched folder imports under, and what an import offers first.
QString NomeLavoroDalFile(const QString& nome);

/// `proprio` when a new job can take that name; otherwise the one that the user takes in its place, a free one
/// offered first: the name with its letters changed or cut to the length, else PROPRIO_1. Nothing when they cancel.
std::optional<QString> NomePerImportazione(const QString& proprio, const QString& titolo);

/// Creates the job that the record names and makes it current. With `sostituisci`, a job of that name gives way to
/// it. `completa` then writes what else the job takes from the file (its grid, its contour) into the current job, in
/// the same change: a failure, or a kill before the next start, leaves all jobs as they were.
Esito CreaLavoroImportato(SchedaLavoro scheda, std::span<const PuntoLavoro> punti, bool sostituisci = false,
                          const std::function<void()>& completa = {});

} // namespace korvine
