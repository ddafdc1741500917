#include "farm/server/NomiServer.h"

#include "platform/Percorsi.h"

namespace korvine {

bool NomeServerSicuro(const QString& nome)
{
    return NomeFileSicuro(nome) && !nome.contains(u"..");
}

} // namespace korvine
