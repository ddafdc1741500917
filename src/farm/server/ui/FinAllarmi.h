// The alarm bands of a machine's probes and current sensors, edited in its settings file.
#pragma once

#include <QString>

namespace korvine {

/// Opens the window on the file, when it exists. True when the user saved.
bool ModificaFileAllarmi(const QString& file);

} // namespace korvine
