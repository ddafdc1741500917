// Where the folders are wired together: their commands, their hooks, and their parts of the main window.
#pragma once

namespace korvine {

class TFinPrincipale;

/// Registers the commands of every folder and fills the hooks.
void CreaElencoComandi();

/// Gives the bare main window its menus, toolbars and panels. The commands are registered by then, but the drawing
/// is still to be loaded: each part follows it through `AlSincronizza`.
void CompletaFinestra(TFinPrincipale& finestra);

} // namespace korvine
