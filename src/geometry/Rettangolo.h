// Boxes with sides along the world axes.
#pragma once

#include "geometry/Punto.h"

#include <algorithm>
#include <limits>

namespace korvine {

/// A box in plan, edges included. It starts empty and grows to hold what it is given.
struct Rettangolo {
    Punto2D Min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Punto2D Max = -Min;

    static constexpr Rettangolo DaAngoli(Punto2D a, Punto2D b)
    {
        return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
    }

    constexpr bool Vuoto() const { return !(Min.X <= Max.X && Min.Y <= Max.Y); }
    constexpr double Larghezza() const { return Max.X - Min.X; }
    constexpr double Altezza() const { return Max.Y - Min.Y; }
    constexpr Punto2D Centro() const { return (Min + Max) / 2; }

    constexpr bool Contiene(Punto2D p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    constexpr bool Contiene(const Rettangolo& altro) const { return Contiene(altro.Min) && Contiene(altro.Max); }
    constexpr bool Tocca(const Rettangolo& altro) const
    {
        return altro.Min.X <= Max.X && altro.Max.X >= Min.X && altro.Min.Y <= Max.Y && altro.Max.Y >= Min.Y;
    }

    constexpr Rettangolo Allargato(double margine) const
    {
        return {Min - Punto2D{margine, margine}, Max + Punto2D{margine, margine}};
    }

    constexpr void Includi(Punto2D p) { Includi(Rettangolo{p, p}); }
    constexpr void Includi(const Rettangolo& altro)
    {
        Min = {std::min(Min.X, altro.Min.X), std::min(Min.Y, altro.Min.Y)};
        Max = {std::max(Max.X, altro.Max.X), std::max(Max.Y, altro.Max.Y)};
    }

    friend constexpr bool operator==(const Rettangolo&, const Rettangolo&) = default;
};

/// A box in plan with its range of heights.
struct Estensione {
    Rettangolo Pianta;
    double MinZ = std::numeric_limits<double>::infinity();
    double MaxZ = -MinZ;

    constexpr void Includi(const Punto3D& p) { Includi(Estensione{{p.XY(), p.XY()}, p.Z, p.Z}); }
    constexpr void Includi(const Estensione& altra)
    {
        Pianta.Includi(altra.Pianta);
        MinZ = std::min(MinZ, altra.MinZ);
        MaxZ = std::max(MaxZ, altra.MaxZ);
    }
};

} // namespace korvine
