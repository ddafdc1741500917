// The geometry of the offset command: parallel copies of chains and ellipses.
#pragma once

#include "geometry/Ellisse.h"

namespace korvine {

/// Whether the point lies to the left of the chord nearest to it, or on that chord's line.
bool ASinistraDi(std::span<const Punto3D> spezzata, Punto2D punto);

/// The chain moved to its left, or to its right for a negative distance, with sharp corners and without the loops
/// that they may form: no piece comes nearer the chain than the distance, so a copy may fall into several pieces,
/// or none. Each vertex keeps its height. It takes two vertices at least.
std::vector<std::vector<Punto3D>> SpezzataParallela(std::span<const Punto3D> spezzata, double distanza);

/// The ellipse scaled about its centre so that its major semi-axis grows by `aumento`. Nothing when that is 0, or
/// takes away the whole minor semi-axis.
std::optional<Ellisse> EllisseParallela(Ellisse ellisse, double aumento);

} // namespace korvine
