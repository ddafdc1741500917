// Points and vectors of the world: metres, x to the east, y to the north, z upwards.
#pragma once

#include <cmath>

namespace korvine {

/// Lengths and angles below this count as zero.
inline constexpr double TolleranzaGeometrica = 1e-7;

inline bool QuasiZero(double valore)
{
    return std::abs(valore) < TolleranzaGeometrica;
}

struct Punto2D {
    double X = 0;
    double Y = 0;

    friend constexpr bool operator==(Punto2D, Punto2D) = default;
    friend constexpr Punto2D operator+(Punto2D a, Punto2D b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Punto2D operator-(Punto2D a, Punto2D b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Punto2D operator-(Punto2D a) { return {-a.X, -a.Y}; }
    friend constexpr Punto2D operator*(Punto2D a, double k) { return {a.X * k, a.Y * k}; }
    friend constexpr Punto2D operator/(Punto2D a, double k) { return {a.X / k, a.Y / k}; }
};

struct Punto3D {
    double X = 0;
    double Y = 0;
    double Z = 0;

    /// The point in plan.
    constexpr Punto2D XY() const { return {X, Y}; }

    friend constexpr bool operator==(const Punto3D&, const Punto3D&) = default;
    friend constexpr Punto3D operator+(Punto3D a, Punto3D b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Punto3D operator-(Punto3D a, Punto3D b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Punto3D operator*(Punto3D a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
};

constexpr Punto3D ConQuota(Punto2D punto, double z)
{
    return {punto.X, punto.Y, z};
}

constexpr double ProdottoScalare(Punto2D a, Punto2D b)
{
    return a.X * b.X + a.Y * b.Y;
}

/// Positive when `b` points to the left of `a`.
constexpr double ProdottoVettoriale(Punto2D a, Punto2D b)
{
    return a.X * b.Y - a.Y * b.X;
}

constexpr Punto3D ProdottoVettoriale(Punto3D a, Punto3D b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

/// The vector turned a quarter turn counter-clockwise.
constexpr Punto2D Perpendicolare(Punto2D v)
{
    return {-v.Y, v.X};
}

/// The unit vector at `angolo` radians counter-clockwise from east.
inline Punto2D Versore(double angolo)
{
    return {std::cos(angolo), std::sin(angolo)};
}

inline double Lunghezza(Punto2D v)
{
    return std::sqrt(ProdottoScalare(v, v));
}

inline double CalcolaDistanza(Punto2D a, Punto2D b)
{
    return Lunghezza(b - a);
}

inline bool QuasiZero(Punto2D v)
{
    return QuasiZero(v.X) && QuasiZero(v.Y);
}

inline bool Coincidono(Punto2D a, Punto2D b)
{
    return CalcolaDistanza(a, b) < TolleranzaGeometrica;
}

inline bool Finito(Punto2D punto)
{
    return std::isfinite(punto.X) && std::isfinite(punto.Y);
}

} // namespace korvine
