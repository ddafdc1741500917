// The end-user agreement, which both the installer and the program show.
#pragma once

#include <QStringList>

namespace korvine {

/// The lines of the agreement: in Italian, or in English for every other language.
QStringList TestoLicenza(bool italiano);

} // namespace korvine
