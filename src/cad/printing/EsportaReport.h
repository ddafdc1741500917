// Writes the lines of a report as a delimited text file.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

struct OpzioniEsportazioneLista {
    QString Separatore = ";";
    QString Decimale = ","; ///< takes the place of the point in numeric columns
    bool Titoli = true;
    bool Testi = true; ///< the lines of a table that are no rows
    bool TagliaSpaziFinali = false;
};

/// A plain report goes out as it stands. A table gives every column, hidden or not, and its numbers as written.
Esito EsportaListaTesto(const QStringList& linee, const QString& percorso, const OpzioniEsportazioneLista& opzioni);

/// Opens an exported file in the spreadsheet program; when that fails, warns as the exports to it do, and why.
void ApriInFoglioDiCalcolo(const QString& percorso);

/// Replaces each "#" and the code of up to three digits after it by that character: "#009" is a tab. A code outside
/// 1 to 255 is refused.
Risultato<QString> DecodificaCodiciCarattere(const QString& testo);

} // namespace korvine
