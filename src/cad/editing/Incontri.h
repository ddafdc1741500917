// Where an entity being trimmed or extended meets the figures that bound it.
#pragma once

#include "geometry/Ellisse.h"

#include <variant>

namespace korvine {

using FiguraPiana = std::variant<Retta, Segmento, Cerchio, Arco, Ellisse>;

/// The points that `figura` shares with any of the references, ends included. A point may come more than once.
std::vector<Punto2D> CercaIncontri(const FiguraPiana& figura, std::span<const FiguraPiana> riferimenti);

/// A box that holds the figure; that of a line is the whole plane.
Rettangolo IngombroFigura(const FiguraPiana& figura);

} // namespace korvine
