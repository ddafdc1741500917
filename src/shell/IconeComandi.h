// The icon of each command, for menus and toolbars.
#pragma once

#include "cad/core/Comando.h"

#include <QIcon>

namespace korvine {

/// Null for a code that no menu or button starts.
QIcon IconaComando(Comando id);

} // namespace korvine
