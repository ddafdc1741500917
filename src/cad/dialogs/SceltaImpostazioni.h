// Puts in force what the small settings dialogs chose. Each is an undo operation, and fails only in storing CAD.INI.
#pragma once

#include "cad/core/Impostazioni.h"
#include "platform/Esito.h"

namespace korvine {

Esito ApplicaStilePunto(int tipo, double dimensione);

/// The index of the factor in `FattoriUnitaAngoli`; -1 when it is none of them.
int FormatoAngoli(double fattore);
Esito ApplicaUnitaMisura(const ConvenzioneAngoli& angoli);

/// Takes the object snap's members of `scelte`.
Esito ApplicaImpostazioniOsnap(const ImpostazioniCAD& scelte);

enum class StileCursore { Standard, SfondoBianco, SfondoNero };

bool EsistonoStiliCursore();
/// Copies the style's cursor files over those in use. It cannot be undone.
Esito ApplicaStileCursore(StileCursore stile);

} // namespace korvine
