// Mouse cursors kept in .CUR files.
#pragma once

#include <QCursor>
#include <QString>

namespace korvine {

/// Advanced when cursor files are replaced: whoever holds a cursor loads it again.
inline int RevisioneCursori = 0;

/// The file's first picture with its hot spot; the standard arrow when it cannot be read.
QCursor CaricaCursore(const QString& percorso);

} // namespace korvine
