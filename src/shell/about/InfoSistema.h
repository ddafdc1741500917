// The report on the computer and the installation, for the user to read or to pass on to the support.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

QStringList RapportoSistema();

/// Shows the report in the text window.
void MostraInfoSistema();
/// Writes the report to a file instead.
Esito ScriviInfoSistema(const QString& file);

} // namespace korvine
