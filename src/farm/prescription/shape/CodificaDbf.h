// The code page of a shapefile's table: the `.cpg` beside it, or else the language driver byte of its header.
#pragma once

#include "platform/PagineCodici.h"

namespace korvine {

/// The code page of a dBASE language driver byte (offset 29 of the header); nothing for 0 and for bytes that name
/// no page.
std::optional<int> PaginaDelDriver(quint8 driver);

/// A `.cpg` that names a known page wins; a table that says nothing is Windows-1252.
PaginaCodici CodificaDbf(const QString& fileDbf, quint8 driver);

} // namespace korvine
