// Segments, chains and curves drawn with a linetype, in the colour that the pen has.
//
// `tipoLinea` is an index in `ListaTipiLinea`, as `TipoLineaEffettiva` gives it. Any other value is continuous, and so
// is every linetype in draft mode.
#pragma once

#include "cad/core/Entita.h"
#include "cad/entities/Pittore.h"

namespace korvine {

inline constexpr int TrattoContinuo = -2;

/// Whether the linetype has no gaps or marks, at any scale.
bool TipoLineaContinuo(int tipoLinea);

/// Gives the pen the record's colour, and answers with the linetype to draw it in.
int PreparaPenna(Pittore& pittore, const InfoEntita& record);

/// The pattern starts at the segment's first point.
void DisegnaSegmentoTipoLinea(Pittore& pittore, const Segmento& segmento, int tipoLinea = TrattoContinuo);

/// The pattern runs on from each segment of the chain into the next.
void DisegnaListaPunti(Pittore& pittore, std::span<const Punto2D> punti, int tipoLinea = TrattoContinuo);

void DisegnaEllisse(Pittore& pittore, const Ellisse& ellisse, int tipoLinea = TrattoContinuo);
/// Equal angles give a whole turn.
void DisegnaArco(Pittore& pittore, const Arco& arco, int tipoLinea = TrattoContinuo);
void DisegnaCerchio(Pittore& pittore, const Cerchio& cerchio, int tipoLinea = TrattoContinuo);
/// Nothing when the points are aligned.
void DisegnaCerchio3Punti(Pittore& pittore, Punto2D a, Punto2D b, Punto2D c);

/// The curve as the chords of `PrecisioneCerchi`: fewer where the target's scale would not show them, and none
/// outside its window.
void DisegnaCorde(Pittore& pittore, const Ellisse& curva);

constexpr Ellisse ComeEllisse(const Arco& arco)
{
    return {arco.Centro, {arco.Raggio, 0}, 1, arco.Inizio, arco.Fine};
}

constexpr Ellisse ComeEllisse(const Cerchio& cerchio)
{
    return {cerchio.Centro, {cerchio.Raggio, 0}};
}

} // namespace korvine
