// The list of a job's points, or of its contour segments, that zooms the drawing on the chosen row.
#pragma once

namespace korvine {

enum class ElencoZoom { Punti = 1, Contorni = 2 };

void MostraElencoZoom(ElencoZoom elenco);

} // namespace korvine
