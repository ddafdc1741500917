/*
 * Guards path building: a machine code that fails the name check gives an empty folder instead of
 * a path.
 */
#include "farm/server/NomiServer.h"

#include "platform/Percorsi.h"

namespace korvine {

bool NomeServerSicuro(const QString& nome)
{
    return NomeFileSicuro(nome) && !nome.contains(u"..");
}

QString CartellaMacchinaServer(const QString& cartellaCliente, const QString& codice)
{
    return NomeServerSicuro(codice) ? cartellaCliente + codice + u'/' : QString();
}

} // namespace korvine
