// The dialog that picks a file or a folder. Logic opens it through `ScegliFile`.
#pragma once

#include "cad/core/Interfacce.h"

#include <QFileDialog>

namespace korvine {

/// Qt's own dialog, never the desktop's, so that it follows the program's language and theme.
class FinFile : public QFileDialog {
public:
    explicit FinFile(const RichiestaFile& richiesta);

private:
    void ImpostaFiltri(const QString& elenco, const QString& estensione);
    void Proponi(const QString& percorso);
};

} // namespace korvine
