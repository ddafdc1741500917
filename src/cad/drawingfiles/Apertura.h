// Opening and importing drawings, with the questions and the messages that go with them.
#pragma once

#include "platform/Esito.h"

namespace korvine {

/// Opens a DXF or DWG file in place of the drawing or, without `sostituisci`, adds it as one undoable operation.
/// With no name the user chooses the file.
void ApriImportaDisegno(QString file, bool sostituisci);

/// Opens a DXF file without asking anything. An empty name does nothing.
void ApriDisegno(const QString& file, bool avvisaSeManca = true);

/// Tells why a file was not loaded: `finestra` in a box and `riga` on the message list. Both come translated.
void SegnalaErroreLettura(const Esito& esito, const QString& finestra, const QString& riga);

/// The open and import commands, and the menu items of the recent files.
void RegistraComandiApertura();

} // namespace korvine
