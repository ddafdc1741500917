// The job manager.
//
// Its buttons for imports, mail and upload are actions (cad/core/Azioni.h): each is disabled until one is registered
// under its name, and the list is read again after it has run.
#pragma once

namespace korvine {

/// The action that runs each time the manager opens.
inline constexpr const char* AzioneImportazioniAutomatiche = "ImportazioniAutomatiche";

enum class SeguitoLavori { Nessuno = 0, Cartografia = 1, Planimetria = 2 };

/// An action sets it to close the manager and have the job drawn afterwards.
inline SeguitoLavori CodiceRisultatoLavori = SeguitoLavori::Nessuno;

void MostraImpostaLavori();

} // namespace korvine
