// The job manager's operations with the questions and the messages that go with them. Each tells whether the archive
// may have changed. An empty `lavoro` means that none is selected.
#pragma once

#include <QString>

#include <optional>

namespace korvine {

/// Nothing when no job was made; else whether the new job became current, as it does unless the user keeps the
/// drawing on screen.
std::optional<bool> ChiediNuovoLavoro();
/// The same for the job whose points table is to be `file`: the job, the data that it takes from the current one and
/// the setting that makes it current change in one change.
std::optional<bool> NuovoLavoro(const QString& file);
bool ChiediDuplicaLavoro(const QString& lavoro);
bool ChiediEliminaLavoro(const QString& lavoro);
bool ChiediCaricaLavoro();

void ChiediSalvaLavoro(const QString& lavoro);

} // namespace korvine
