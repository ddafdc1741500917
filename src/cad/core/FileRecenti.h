// The drawings opened last, which the File menu offers.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

inline constexpr int MaxFileRecenti = 9;

/// The nine slots, most recent first; an empty slot is a hidden menu item.
const QStringList& FileRecenti();
bool NessunFileRecente();

/// Puts a drawing at the top and moves every slot down by one, the ninth dropping out. One that is listed already
/// keeps its place.
void AggiornaFileRecenti(const QString& percorso);

// From and to CAD.INI.
void LeggiFileRecenti();
Esito SalvaFileRecenti();

} // namespace korvine
