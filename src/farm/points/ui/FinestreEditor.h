// The small modal windows that serve the editor of the points.
#pragma once

#include "farm/points/ImpostazioniEditor.h"

namespace korvine {

class GrigliaTabella;
class ModelloTabella;
class Tabella;

/// The font and, with `conColonne`, the columns to hide. The settings change whichever button closes the window; the
/// result tells whether it was Ok.
bool MostraImpostaEditor(ImpostazioniEditor& impostazioni, bool conColonne);
/// Edits the stored colour ranges.
void MostraColora();
void MostraRicercaPunto(Tabella& punti);
void MostraRinumeraPunti(Tabella& punti, ModelloTabella& modello);

/// The current record as a form, with the heights and notes that the grid shows.
void MostraVistaCompatta(Tabella& punti, GrigliaTabella& griglia);
/// Appends a row with every field empty, and goes there.
void AppendiRigaVuota(Tabella& punti, GrigliaTabella& griglia);

} // namespace korvine
