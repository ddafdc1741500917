// The choice, at start-up, between the desktop program and the two kinds of access to the server.
#pragma once

namespace korvine {

enum class ModoAvvio { Nessuno = 0, Desktop = 1, Utente = 2, Rivenditore = 3 };

/// Offers the last mode first. Gives `Nessuno` when the window is closed without a choice.
ModoAvvio MostraSceltaAvvio(ModoAvvio ultimo);

} // namespace korvine
