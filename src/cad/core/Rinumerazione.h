// Replacing the tables of layers and linetypes, which records name by index.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Database.h"

namespace korvine {

/// For each entry of the table, whether anything in the drawing or in its blocks names it.
std::vector<bool> LayerInUso();
std::vector<bool> TipiLineaInUso();

// In both, `origini` gives for each new entry its index in the present table, or -1; no entry in use may be left out.
// The current layer or linetype is the caller's to set.

/// Calls with one stamp are undone together.
void SostituisciLayer(Timbro timbro, std::vector<InfoLayer> layer, std::span<const int> origini);
/// Cannot be undone: what undo brings back later follows the new table.
void SostituisciTipiLinea(std::vector<InfoTipoLinea> tipi, std::span<const int> origini);

// The steps of those, which undo shares. `nuovi` gives the new index of each old entry, -1 for a deleted one.

/// Over the entities and the blocks. A record on a deleted layer goes to the first.
void RinumeraLayerDeiRecord(std::span<const int> nuovi);
/// A deleted linetype becomes `DaLayer`, or for a layer the continuous one.
int ValoreTipoLineaRinumerato(int valore, std::span<const int> nuovi);
void RinumeraTipoLinea(InfoEntita& record, std::span<const int> nuovi);
void RinumeraTipiLinea(std::span<InfoLayer> layer, std::span<const int> nuovi);

} // namespace korvine
