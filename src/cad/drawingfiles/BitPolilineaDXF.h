// The bits of group 70 in a POLYLINE and in its VERTEX entities.
#pragma once

namespace korvine {

inline constexpr int PolilineaChiusa = 1;
inline constexpr int PolilineaCurva = 4;
inline constexpr int Polilinea3D = 8;
inline constexpr int PolilineaRete = 16;
inline constexpr int PolilineaChiusaN = 32; ///< Of a polygon mesh, in its N direction.
inline constexpr int PolilineaMaglia = 64;
/// Of the head's group 75: the curve that the program draws through a spline-fit polyline's frame.
inline constexpr int CurvaQuadratica = 5;

inline constexpr int VerticeCalcolato = 8;
inline constexpr int VerticeDiControllo = 16;
inline constexpr int Vertice3D = 32;
inline constexpr int VerticeConCoordinate = 64;
inline constexpr int VerticeDiMaglia = 128;

} // namespace korvine
