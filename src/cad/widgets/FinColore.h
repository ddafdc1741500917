// The colour dialog.
#pragma once

#include "platform/Colore.h"

#include <optional>

namespace korvine {

struct OpzioniColore {
    bool ConDaLayer = false;
    bool ConDaBlocco = false;
};

/// The colour that the user confirms, which may be `DaLayer` or `DaBlocco` only where the options offer them.
std::optional<Colore> ScegliColore(Colore iniziale, OpzioniColore opzioni = {});

/// Asks for the current colour, which the selected entities take too.
void ImpostaColoreCorrente();

} // namespace korvine
