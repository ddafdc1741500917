// The drawings opened last, which the File menu offers.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

inline constexpr int MaxFileRecenti = 9;

/// Most recent first.
const QStringList& FileRecenti();

/// Puts a drawing at the top. One that is listed already keeps its place.
void AggiornaFileRecenti(const QString& percorso);

// From and to CAD.INI.
void LeggiFileRecenti();
Esito SalvaFileRecenti();

} // namespace korvine
