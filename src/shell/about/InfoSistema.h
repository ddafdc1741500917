// The report on the computer and the installation, for the user to read or to pass on to the support.
#pragma once

#include <QStringList>

namespace korvine {

QStringList RapportoSistema();

void MostraInfoSistema();

} // namespace korvine
