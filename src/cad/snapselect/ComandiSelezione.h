// Selecting with clicks and typed points, and handing the selection to the command that waits for it:
//
//     RegistraPassi(Comando::Cancella, PassiDiSelezione(CancellaSelezione));
//     SelezionaPoiAgisci(Comando::Cancella, Frase("CANCELLA: Selezionare le entità")); // the whole starter
#pragma once

#include "cad/core/Passi.h"

namespace korvine {

/// What confirming does while nothing is selected.
enum class SelezioneVuota { Annulla, Accettata, AccettataColDestro };

/// The steps of a code that waits for a selection, which the right button or Esc confirms. When `dopo` runs the wait
/// has ended and `StatoComando.Operazione` is still the command's: it acts, or goes on with `ProseguiCome`.
/// `filtro` is a literal, as for `OpzioniSelezione`.
PassiComando PassiDiSelezione(std::function<void()> dopo, SelezioneVuota vuota = SelezioneVuota::Annulla,
                              std::string_view filtro = "*");

/// Starts the code that has those steps: acts at once if something is selected, or else writes the request and waits.
void SelezionaPoiAgisci(Comando attesa, const char* richiesta);

/// The rubber band of any command that drags a selection window from `PuntoAncora` at step 1.
void DisegnaElasticoSelezione(Tela& tela, Punto2D puntatore);

/// The three selection commands, the steps of the idle view, and the highlights.
void RegistraComandiSelezione();

} // namespace korvine
