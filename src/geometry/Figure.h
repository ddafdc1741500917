// The plane figures that entities are made of, as small values.
#pragma once

#include "geometry/Angoli.h"
#include "geometry/Rettangolo.h"

namespace korvine {

/// An infinite line.
struct Retta {
    Punto2D Origine;
    Punto2D Direzione; ///< Of any length.

    static constexpr Retta PerPunti(Punto2D a, Punto2D b) { return {a, b - a}; }
    static Retta PerAngolo(Punto2D origine, double angolo) { return {origine, Versore(angolo)}; }
};

struct Segmento {
    Punto2D Inizio;
    Punto2D Fine;

    constexpr Punto2D Vettore() const { return Fine - Inizio; }
    constexpr Punto2D PuntoMedio() const { return (Inizio + Fine) / 2; }
    constexpr Retta Sostegno() const { return Retta::PerPunti(Inizio, Fine); }
    constexpr Rettangolo Ingombro() const { return Rettangolo::DaAngoli(Inizio, Fine); }

    /// Whether a point of the segment's line lies between the ends, within the tolerance.
    constexpr bool Abbraccia(Punto2D punto) const { return Ingombro().Allargato(TolleranzaGeometrica).Contiene(punto); }

    friend constexpr bool operator==(const Segmento&, const Segmento&) = default;
};

struct Cerchio {
    Punto2D Centro;
    double Raggio = 0;

    Punto2D PuntoA(double angolo) const { return Centro + Versore(angolo) * Raggio; }
};

/// Runs counter-clockwise from the angle `Inizio` to `Fine`; an end below the start counts one turn further on.
struct Arco {
    Punto2D Centro;
    double Raggio = 0;
    double Inizio = 0;
    double Fine = 0;

    constexpr Cerchio Sostegno() const { return {Centro, Raggio}; }
    constexpr double Ampiezza() const { return Fine - Inizio + (Fine < Inizio ? AngoloGiro : 0); }
    Punto2D PuntoA(double angolo) const { return Sostegno().PuntoA(angolo); }

    /// Whether the direction `angolo` from the centre meets the arc, ends included.
    bool ContieneAngolo(double angolo) const
    {
        const double giri = std::ceil((Inizio - angolo) / AngoloGiro);
        return angolo + giri * AngoloGiro <= (Fine < Inizio ? Fine + AngoloGiro : Fine);
    }
};

} // namespace korvine
