// Where every text and table report of the program goes out. The lines are plain text or a `TabellaReport`.
#pragma once

#include <QStringList>

namespace korvine {

/// Shows the print dialog, from which the user prints, previews or exports the lines.
void StampaListaTesto(const QStringList& linee);

struct OpzioniListaPDF {
    QString Titolo;   ///< translated; stands above a plain report. The program's title when empty.
    QString NomeFile; ///< the name to propose; its folder and extension do not count. "Data.PDF" when empty.
};

/// Shows the same dialog, set up to make a PDF file of the lines.
void CreaPDFListaTesto(const QStringList& linee, const OpzioniListaPDF& opzioni = {});

} // namespace korvine
