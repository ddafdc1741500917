// What the installer writes into the settings of the installed program.
#pragma once

#include "installer/ListaCopia.h"
#include "platform/Esito.h"

namespace korvine::kitbara {

/// The keys by which the installation is recognised and, for a new one, its data folder.
Esito ScriviIniProgramma(const Destinazione& destinazione, const QString& built);

/// The language, and what an older CAD.INI lacks.
Esito CompletaIniCAD(const Destinazione& destinazione, const ListaCopia& lista, Lingua lingua);

} // namespace korvine::kitbara
