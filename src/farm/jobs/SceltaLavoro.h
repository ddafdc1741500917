// Making a job current together with its drawing, at start-up and from the job manager.
#pragma once

#include <QString>

namespace korvine {

/// Sets `Lavoro.DisegnoLavoro` to the newest drawing named "??_" and the job.
void TrovaDisegnoLavoro();

/// Makes the job current and, if the settings say so, opens its drawing or starts one for it. A drawing that differs
/// from its file is offered for saving first; the user who keeps it (Annulla) keeps `prima` as the current job too,
/// and then the result is false.
bool ApriLavoro(const QString& lavoro, const QString& prima);
/// From the current job.
bool ApriLavoro(const QString& lavoro);

/// What the job manager checks as it opens: creates a missing archive, and falls back on the first job when the
/// current one is not in it.
void ControllaLavoroCorrente();

/// Reads the job settings and the current job.
void AvviaLavori();
/// Offers to verify all jobs when the installer left word that they need it.
void VerificaLavoriDopoInstallazione();

} // namespace korvine
