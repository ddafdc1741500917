// Entities as the shapes that trim, extend and break work on, and the parts of those shapes written back as entities.
#pragma once

#include "cad/editing/Spezzate.h"

namespace korvine {

/// How the entities that bound a trim or an extension are read.
struct LetturaRiferimenti {
    bool ArchiDellePolilinee = false; ///< Otherwise a bulged piece counts as its chord.
    bool LineeInfinite = false;
};

/// The figures of the selected entities, frozen ones apart.
std::vector<FiguraPiana> RiferimentiSelezionati(const LetturaRiferimenti& lettura = {});

/// Of a line or a polyline.
std::vector<Vertice> VerticiDi(const Entita& entita);

/// Of an arc, a circle or an ellipse. The parameters of the first two are their angles.
Ellisse CurvaDi(const InfoEntita& record);
/// The whole circle or ellipse that it lies on.
FiguraPiana SostegnoDi(const InfoEntita& record);

/// The layer, colour and linetype of a record, for a new entity that counts as drawn by hand.
Attributi AspettoDi(const InfoEntita& record, Timbro operazione);

// The entity with that head becomes the first of one or two parts, and a new entity the second. Given no part, they
// change nothing and answer false.
bool SostituisciLinea(Timbro operazione, int indice, std::span<const Porzione> parti);
bool SostituisciPolilinea(Timbro operazione, int indice, std::span<const Porzione> parti);
/// A circle becomes an arc.
bool SostituisciCurva(Timbro operazione, int indice, std::span<const Ellisse> parti);

} // namespace korvine
