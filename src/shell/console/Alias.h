// The short names of commands that CAD_KEY.INI defines for the command line.
#pragma once

#include "cad/core/Comando.h"

#include <QString>

#include <optional>

namespace korvine {

/// The command that a typed text stands for, whatever its case.
std::optional<Comando> CercaAlias(const QString& testo);

/// Starts the command of a confirmed line, or says that there is none. An empty line does nothing.
void EseguiAliasComando(const QString& riga);

} // namespace korvine
