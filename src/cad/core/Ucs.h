// Between the world and the user coordinate system. With the UCS off every conversion gives back what it is given.
#pragma once

#include "geometry/ConvenzioneAngoli.h"
#include "geometry/Punto.h"

namespace korvine {

enum class VersoUcs { DaMondo = 0, AMondo = 1 };

Punto2D ConvertiUcs(VersoUcs verso, Punto2D punto);
Punto3D ConvertiUcs(VersoUcs verso, const Punto3D& punto);
double ConvertiUcsZ(VersoUcs verso, double z);

/// An angle in radians.
double ConvertiUcsAngolo(VersoUcs verso, double angolo);
/// An angle in the user's unit, zero direction and sense.
double ConvertiUcsAngoloGon(VersoUcs verso, double angolo);

double ConvertiUcsLunghezzaX(VersoUcs verso, double lunghezza);
double ConvertiUcsLunghezzaY(VersoUcs verso, double lunghezza);

/// The direction in radians of the x axis that points are given along: the UCS's while it is on, else the world's.
double DirezioneAssiInUso();

/// Whether the second world point lies right of and above the first along axes whose x points at `direzione`
/// (radians), as a grid's corners must.
bool AngoliInOrdine(Punto2D inferiore, Punto2D superiore, double direzione);

/// The stored direction of the UCS x axis in radians, whether the UCS is on or not.
double RotazioneUcs();

/// Takes another way of counting angles. The UCS, whose rotation is kept in the user's angles, stays turned as it is.
void ImpostaConvenzioneAngoli(const ConvenzioneAngoli& angoli);

} // namespace korvine
