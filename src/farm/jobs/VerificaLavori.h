// Bringing the tables of existing jobs to the structures of struct.inf.
#pragma once

#include <QStringList>

namespace korvine {

/// Rebuilds a job's points and contours, keeping their data, and gives the lines of the report. A table that cannot be
/// rebuilt stays as it was.
QStringList VerificaLavoro(const QString& lavoro);

/// Verifies the jobs, then backs the archive up and rebuilds it.
QStringList VerificaTuttiILavori(const QStringList& lavori);

void MostraRapportoVerifica(const QStringList& rapporto);

} // namespace korvine
