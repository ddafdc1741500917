// Arc, circle and ellipse entities.
#pragma once

#include "cad/entities/Creazione.h"
#include "geometry/Ellisse.h"

namespace korvine {

/// Counter-clockwise from the direction of `inizio` to that of `fine`; equal directions give a whole turn.
int CreaEntitaArco(const Attributi& attributi, const Punto3D& centro, Punto2D puntoRaggio, Punto2D inizio,
                   Punto2D fine);
int CreaEntitaArcoAngoli(const Attributi& attributi, const Arco& arco, double quota = 0);

int CreaEntitaCerchio(const Attributi& attributi, const Punto3D& centro, const Punto3D& punto);
int CreaEntitaCerchioRaggio(const Attributi& attributi, const Punto3D& centro, double raggio);
/// At the height of the first point. Nothing is made when the points are aligned or two of them coincide.
std::optional<int> CreaCerchio3Punti(const Attributi& attributi, const Punto3D& a, const Punto3D& b, const Punto3D& c);

int CreaEntitaEllisse(const Attributi& attributi, const Ellisse& ellisse, double quota = 0);

/// Exchanges the axes of the ellipse at that index of `ListaEntita` when its major one is the shorter. False when
/// nothing changed.
bool NormalizzaEllisse(int indice);

/// Its end lies above its start: equal angles are a whole turn.
inline Arco ArcoDi(const InfoEntita& record)
{
    return {record.P1.XY(), record.RaggioAltezza, record.Angolo1,
            record.Angolo2 + (record.Angolo2 > record.Angolo1 ? 0 : AngoloGiro)};
}

inline Cerchio CerchioDi(const InfoEntita& record)
{
    return {record.P1.XY(), record.RaggioAltezza};
}

/// Of an ellipse, an arc or a circle.
Ellisse EllisseDi(const InfoEntita& record);

/// Of an ellipse, an arc or a circle; exact.
Estensione EstensioneCurva(const InfoEntita& record);

} // namespace korvine
