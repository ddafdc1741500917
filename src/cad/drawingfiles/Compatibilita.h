// The named DXF configurations of CAD.INI, each meant for some receiving program.
#pragma once

#include "cad/drawingfiles/OpzioniDXF.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

QStringList NomiConfigurazioni();

/// The index of that name, ignoring case and outer blanks; -1 for a new one.
int CercaConfigurazione(const QString& nome, const QStringList& nomi);

/// The index of the configuration registered last.
int UltimaConfigurazione();

/// An option that is missing or out of range takes its default, as do all those of a configuration that is not there.
FormatoDXF LeggiConfigurazione(int indice);

/// Adds a configuration, or replaces the one of that name, and gives its index. A name that holds "§", which
/// separates the stored fields, is refused.
Risultato<int> RegistraConfigurazione(const QString& nome, const FormatoDXF& formato);

/// Whether Save as asks for nothing but the file.
bool OpzioniSalvataggioNascoste();

} // namespace korvine
