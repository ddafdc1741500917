// The lists of names that the program shares with the machines through the server.
#pragma once

#include <QString>

namespace korvine {

/// Lets the user edit a list such as "TOOLS.INF", which is fetched the first time, and uploads it if they save it.
void AggiornaListaServer(const QString& nome);

} // namespace korvine
