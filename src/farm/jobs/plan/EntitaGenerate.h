// The entities that job commands generate in the drawing, told from the user's own by a mark. None can be undone.
#pragma once

#include "cad/entities/Creazione.h"

namespace korvine {

/// The next plan removes whatever bears this mark.
inline constexpr char MarcaPlanimetria = '*';
/// The contour editor's lines, which every plan removes too and none saves.
inline constexpr char MarcaEditorContorni = 'X';

/// The linetype value that draws a generated line solid, whatever its layer.
inline constexpr int LineaContinua = -2;

/// For an entity of the plan, by layer on `layer`. A missing layer is added in that colour.
Attributi AttributiPlanimetria(const QString& layer, Colore colore);

/// A line of the contour editor, on the first layer.
void AggiungiLineaEDisegna(Colore colore, int tipoLinea, const Punto3D& da, const Punto3D& a);

/// Only those on one layer, when it is given. The drawing differs from its file if any went.
void EliminaEntitaMarcate(char marca, std::optional<int> layer = std::nullopt);

} // namespace korvine
