// The small editor of the lists that the machines read.
#pragma once

#include <QString>

namespace korvine {

/// Whether the user saved the file. One that does not exist is not opened.
bool ModificaFileDiTesto(const QString& file);

} // namespace korvine
