// The read-only window for listings, from which they are saved, edited, printed or made into a PDF.
#pragma once

#include <QStringList>

namespace korvine {

struct OpzioniFinestraTesto {
    bool Massimizzata = false;
    QString NomeFile;     ///< the name to propose for the PDF
    bool InFondo = false; ///< shows the end of the text in place of its start
};

/// Modal. The title is translated here: mark a literal with `Frase`.
void MostraFinestraTesto(const QString& titolo, const QStringList& righe, const OpzioniFinestraTesto& opzioni = {});

} // namespace korvine
