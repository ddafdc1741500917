// The choice of fill and pattern scale for new figures, and of the library that the patterns come from.
#pragma once

#include "platform/Esito.h"

#include <QString>

namespace korvine {

inline constexpr double ScalaTratteggioAutomatica = -1;

/// One undo step. The scale and the library's name go to CAD.INI.
Esito ImpostaStileTratteggio(int riempimento, double scala);

/// Takes the patterns of another file. Every fill keeps its pattern by name, and a pattern in use that the file lacks
/// stays in the list. A bad file changes nothing.
void SostituisciLibreriaTratteggi(const QString& file);

} // namespace korvine
