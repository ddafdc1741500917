// What the exchanges with other programs share: degrees and the job's zone, files to write, points to take in.
#pragma once

#include "cad/core/Interfacce.h"
#include "farm/jobs/GrigliaUTM.h"
#include "farm/jobs/RecordLavoro.h"
#include "geometry/Angoli.h"
#include "geometry/Datum.h"
#include "platform/Esito.h"

#include <functional>

namespace korvine {

/// The grid that new points must join: the job's when it has points, otherwise one still to be fixed.
GrigliaUTM GrigliaDeiPuntiDelLavoro();
/// The zone that the user types, "34S" in the south, asked again until it lies between 1 and 60; nothing when they
/// cancel.
std::optional<FusoUTM> ChiediFuso(const QString& predefinito, bool senzaSegno = false);
/// The one way out to degrees for a job's points: the job's own grid. A job that names none has it asked, from the
/// zone last typed for an export; one in local coordinates has none, and is refused with a message. Nothing then, or
/// when the user cancels.
std::optional<FusoUTM> FusoDaEsportare();

/// The save dialog, which here also asks before it creates a file.
std::optional<QString> ScegliFileDaScrivere(RichiestaFile richiesta);
/// A file of the current folder.
std::optional<QString> ScegliFileDaImportare(const QString& filtro);

/// Whether the job has points; if not, the user is told.
bool VerificaDatiDaEsportare();
/// Whether imported points are to replace the job's own, which the user is asked only if there are some. Nothing, after
/// a message, when the job cannot be opened.
std::optional<bool> ChiediSeSostituirePunti();
/// Stores new points, numbered after the highest numeric name; those that they replace take their outline along.
Esito ImportaPunti(const std::vector<Punto3D>& posizioni, bool sostituisci);

} // namespace korvine
