// The drawing's tables as the items of a drop-down list, each at the index that it has in its table.
#pragma once

#include <QStringList>

namespace korvine {

QStringList NomiDi(const auto& elenco)
{
    QStringList nomi;
    for (const auto& voce : elenco)
        nomi.append(voce.Nome);
    return nomi;
}

/// Each name after "+ ", or after "- " when the layer is frozen.
QStringList VociLayer();
QStringList VociTipiLinea();

} // namespace korvine
