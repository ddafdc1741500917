// The commands and menu actions that belong to no lower folder.
#pragma once

class QWidget;

namespace korvine {

void RegistraAzioniShell(QWidget& finestra);

} // namespace korvine
