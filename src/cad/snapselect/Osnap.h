// Object snap: moves a point onto a notable point of an entity that passes under the aperture.
#pragma once

#include "geometry/Punto.h"
#include "platform/Esito.h"

#include <functional>
#include <optional>

namespace korvine {

enum class TipoMarcatoreOsnap {
    Nodo = 0,
    Fine = 1,
    Medio = 2,
    Centro = 3,
    Intersezione = 4,
    Perpendicolare = 5,
    Vicino = 7,
    Testo = 8,
};

struct PuntoOsnap {
    Punto3D Punto;
    TipoMarcatoreOsnap Tipo;

    friend bool operator==(const PuntoOsnap&, const PuntoOsnap&) = default;
};

/// The nearest point that the modes of `MascheraOsnap` offer, or else `punto` at the default height. The
/// perpendicular, which starts from `PuntoAncora`, needs `puntiDati` to be 1 or more.
Punto3D ApplicaOsnap(int puntiDati, Punto2D punto);

/// The same search for the marker under the pointer. A long one asks `interrompi` now and then, and on true answers
/// with what it has.
std::optional<PuntoOsnap> CercaOsnapCursore(Punto2D punto, const std::function<bool()>& interrompi = {});

/// Sets `MascheraOsnap` and stores it for the next run.
Esito ImpostaModiOsnap(int modi);

/// The commands that set the modes in one click.
void RegistraComandiOsnap();

} // namespace korvine
