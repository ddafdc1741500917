// The five switches of the drawing view.
#pragma once

namespace korvine {

enum class Modalita { Bozza, Orto, Griglia, Snap, Ucs };

bool ModalitaAttiva(Modalita modalita);

/// Flips the switch, says so, and stores it in CAD.INI.
void InvertiModalita(Modalita modalita);

} // namespace korvine
