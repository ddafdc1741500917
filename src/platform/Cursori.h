// Mouse cursors kept in .CUR files.
#pragma once

#include <QCursor>
#include <QString>

namespace korvine {

/// The file's first picture with its hot spot; the standard arrow when it cannot be read.
QCursor CaricaCursore(const QString& percorso);

} // namespace korvine
