/*
 * Lays out tab-separated text in right-aligned columns.
 */
#include "farm/jobs/Tabulazioni.h"

namespace korvine {

QString EspandiTabulazioni(const QString& testo, int larghezza)
{
    QStringList campi = testo.split('\t');
    if (campi.last().isEmpty())
        campi.removeLast();
    // With a width of 8, 7 characters fill 8 and 8 fill 16; `larghezza` must not be 0.
    for (QString& campo : campi)
        campo = campo.rightJustified((campo.size() / larghezza + 1) * larghezza);
    return campi.join(QString());
}

} // namespace korvine
