// Opens a text file in the editor that the preferences name: the program's own or an outside one.
#pragma once

#include <QString>

namespace korvine {

struct OpzioniEditor {
    QString Fonte; ///< the family of the text's font; the editor's own when empty
    bool Editabile = true;
    bool Massimizzato = false;
};

/// An empty name opens a new document. Returns when the program's own editor closes, at once with an outside one.
void ApriEditorTesto(const QString& nomeFile, const OpzioniEditor& opzioni = {});

/// Registers the menu items that open the editor, and its hook for the print dialog.
void RegistraEditorTesto();

} // namespace korvine
