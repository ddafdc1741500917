// Operations on the entity list as a whole, and on any record of it whatever its kind.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Entita.h"

#include <functional>

namespace korvine {

/// Counts the entities and the selected ones again.
void AggiornaStatoOggetti();

/// Runs `lavoro(da, a)` on pieces of a long list of `quanti` records at once, each piece by itself; on the whole of a
/// short one here. Whatever the pieces write must not depend on how the list is cut.
void SuiRecordAPezzi(int quanti, const std::function<void(int da, int a)>& lavoro);

/// The first selected record, or else the count. Cheap to ask again, also after an append.
int PrimoSelezionato();

/// Removes every entity whose head has that selection state, with its continuation records, and any other record
/// that has it. With a stamp they can be brought back by undo. The counters follow, and the drawing differs from its
/// file if any went.
void CancellaEntitaMarcate(int marca, Timbro timbro = {});

/// Moves areas and 3D faces to the front, largest first, so that small fills are painted over large ones.
/// Each head is left with its plane area in `P1.Z`.
void OrdinaAree();

/// Turns every circle into a point at its centre, each saved for undo under the stamp.
void ConvertiCerchiInPunti(Timbro timbro);

/// Gives the fill code of the record, if it has one, and those of its islands their new values.
void RinumeraRiempimento(InfoEntita& record, const std::function<int(int)>& nuovo);

/// The colour of the entity whose head is at `indice`; nothing for any other position.
std::optional<Colore> LeggiColoreEntita(std::span<const InfoEntita> record, int indice);

} // namespace korvine
