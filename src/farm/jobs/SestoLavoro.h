// The settings of a job's planting layout, which the job keeps in its .kri beside the points that they made.
//
// They change only with those points. A change writes the new settings to a section of their own first, with samples
// of the points of group "*" that it will leave, then stores the points, then moves the settings into place, all in one
// `TuttoONiente`, whose journal takes back at the next start a change that a kill cut short. A section left behind
// all the same (by a program without that journal) is moved into place by `CompletaSestoInSospeso` when the points
// are those that it expected, and dropped otherwise. So the job always holds the old points with the old settings, or
// the new with the new.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"
#include "platform/FileIni.h"

#include <functional>
#include <span>

namespace korvine {

/// The section of the .kri that holds them.
inline constexpr const char* SezioneSestoLavoro = "SESTO";

/// Writes the settings into a section of a job's .kri.
using ScritturaSesto = std::function<void(FileIni& ini, const QString& sezione)>;

/// Whether the current job keeps the settings of a layout.
bool EsisteSestoLavoro();

/// Puts `nuovi` in place of the current job's points of group "*" (with `sostituisci`; else they are appended) and
/// the settings that `scrivi` writes in place of the job's, as one change.
Esito SalvaSestoLavoro(std::span<const PuntoLavoro> nuovi, bool sostituisci, const ScritturaSesto& scrivi);

/// Settings for the points that the job already holds, which stay as they are.
Esito ScriviSestoLavoro(const ScritturaSesto& scrivi);

/// Drops the settings: for a change that takes the layout's points away, before it does. Throws `Errore`.
void EliminaSestoLavoro(FileIni& ini);
Esito EliminaSestoLavoro();

/// Ends the change of the current job's layout that a kill may have cut short.
void CompletaSestoInSospeso();

} // namespace korvine
