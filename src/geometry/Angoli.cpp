/*
 * Finds directions between points, folds angles into one turn and compares two of them across the
 * zero direction.
 */
#include "geometry/Angoli.h"

namespace korvine {

double NormalizzaAngolo(double angolo)
{
    if (!std::isfinite(angolo))
        return 0;
    const double resto = std::fmod(angolo, AngoloGiro);
    if (resto == 0)
        return angolo > 0 ? AngoloGiro : 0;
    return resto < 0 ? resto + AngoloGiro : resto;
}

bool ConfrontaAngoli(double a, double b)
{
    // Across the zero direction the smaller angle gains a turn: 0.1 against 6.2 becomes 6.38
    // against 6.2, so `a` wins.
    if (std::abs(a - b) > PiGreco)
        (a < b ? a : b) += AngoloGiro;
    return a > b;
}

double CalcolaAngolo(Punto2D da, Punto2D a)
{
    const Punto2D d = a - da;
    if (QuasiZero(d.X))
        return d.Y > 0 ? AngoloRetto : d.Y < 0 ? 3 * AngoloRetto : 0;
    return NormalizzaAngolo(std::atan2(d.Y, d.X));
}

double CalcolaAzimut(Punto2D da, Punto2D a)
{
    const Punto2D d = a - da;
    // Swapped arguments measure from north, clockwise.
    return d == Punto2D{} ? 0 : NormalizzaAngolo(std::atan2(d.X, d.Y));
}

} // namespace korvine
