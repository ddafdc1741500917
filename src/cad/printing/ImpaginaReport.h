// Lays the lines of a text report out on pages.
#pragma once

#include "cad/printing/ImpostazioniReport.h"

namespace korvine {

/// A plain report prints `titolo`, unless it is empty, above its lines.
Risultato<Pagine> ImpaginaReport(const QStringList& linee, const ImpostazioniReport& impostazioni, const Foglio& foglio,
                                 const QString& titolo = {});

} // namespace korvine
