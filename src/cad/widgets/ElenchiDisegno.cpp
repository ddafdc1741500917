/*
 * Builds drop-down items from the drawing's tables, in table order.
 */
#include "cad/widgets/ElenchiDisegno.h"

#include "cad/core/Database.h"
#include "platform/Traduttore.h"

namespace korvine {

QStringList VociLayer()
{
    QStringList nomi;
    for (const InfoLayer& layer : Database.ListaLayer)
        nomi.append((layer.Congelato() ? "- " : "+ ") + layer.Nome);
    return nomi;
}

QStringList VociTipiLinea()
{
    // The two translated names stand in for the table entries before the continuous linetype,
    // which keeps the later indices aligned.
    return QStringList{TraduciDizionario("DaLayer"), TraduciDizionario("DaBlocco")} +
           NomiDi(Database.ListaTipiLinea).mid(IndiceTipoLineaContinua);
}

} // namespace korvine
