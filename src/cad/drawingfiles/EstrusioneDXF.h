// Brings the entities that a DXF file draws in the plane of their extrusion (group 210) into the world, flattened to
// the plan, so that a mirrored entity lands where other programs show it. The writer then gives world coordinates.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Estrusione.h"

#include <vector>

namespace korvine {

/// The extrusion of an entity whose file gives none.
inline constexpr Punto3D EstrusionePredefinita{0, 0, 1};

/// A circle or an arc whose centre and angles are those of the plane. Seen aslant it becomes an ellipse.
void CerchioNelMondo(InfoEntita& cerchio, const PianoEstrusione& piano);
/// An ellipse keeps its centre and axis in the world: the extrusion tells only on which side its minor axis lies.
void EllisseNelMondo(InfoEntita& ellisse, const PianoEstrusione& piano);
/// A mirrored text is turned so that it reads, in the box that it fills.
void TestoNelMondo(InfoEntita& testo, const PianoEstrusione& piano);
/// A mirrored block reference gets a negative scale across its rotation.
void InserimentoNelMondo(InfoEntita& inserimento, const PianoEstrusione& piano);
/// The vertices of a flat polyline from `primo` on. Seen aslant, its arcs become chains of chords.
void VerticiNelMondo(std::vector<InfoEntita>& record, std::size_t primo, bool chiusa, const PianoEstrusione& piano);

} // namespace korvine
