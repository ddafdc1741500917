// Angles as the program holds them: radians, counter-clockwise from east.
#pragma once

#include "geometry/Punto.h"

#include <numbers>

namespace korvine {

inline constexpr double PiGreco = std::numbers::pi;
inline constexpr double AngoloGiro = 2 * PiGreco;
inline constexpr double AngoloRetto = PiGreco / 2;

/// The same direction in [0, 2π]. A positive multiple of 2π gives 2π; a value that is not finite gives 0.
double NormalizzaAngolo(double angolo);

/// Whether `a` lies counter-clockwise of `b`, the short way round.
bool ConfrontaAngoli(double a, double b);

/// The direction from one point to another; 0 when they coincide.
double CalcolaAngolo(Punto2D da, Punto2D a);

/// The direction from one point to another, clockwise from north; 0 when they coincide.
double CalcolaAzimut(Punto2D da, Punto2D a);

} // namespace korvine
