// The dialogue of a running command: its prompts, the echo of what it accepted, and the values typed in answer.
//
// A `richiesta` is already translated: `RichiestaPunto("...")` for a point, `TraduciStringa("...")` for anything else.
#pragma once

#include "cad/core/Coordinate.h"
#include "platform/Traduttore.h"

namespace korvine {

class Tela;

/// The line that opens a command, as "LINEA: Inserire il primo punto (e,n,q)". The title is translated here.
void ScriviRichiesta(const QString& titolo, const QString& richiesta);

/// Marks an accepted point on the drawing, echoes it and asks for the next input.
void ConfermaPunto(const Punto3D& punto, const QString& richiesta);
/// Echoes an accepted length or angle, and asks for the next input.
void ConfermaValore(const QString& valore, const QString& richiesta);

/// Makes the point `PuntoAncora`, and goes on to the next step.
void AvanzaDa(const Punto3D& punto);

/// The rubber band from `PuntoAncora` to the pointer, at every step but the first.
void DisegnaElasticoLinea(Tela& tela, Punto2D puntatore);

/// The number on a typed line. When there is none, writes `errore`, which is marked with `Frase`.
std::optional<double> NumeroDigitato(const QString& riga, const char* errore);
/// As typed, with its sign and without the scale of the UCS.
std::optional<double> RaggioDigitato(const QString& riga);

/// The distance between two world points, in units of the UCS.
double DistanzaUcs(Punto2D da, Punto2D a);

/// An angle that the user gave.
struct AngoloImmesso {
    double Mondo = 0;  ///< Radians, counter-clockwise from east.
    double Utente = 0; ///< In the user's convention, from the x axis of the UCS.

    QString Testo() const;
};

std::optional<AngoloImmesso> AngoloDigitato(const QString& riga);
/// The direction from one point to another.
AngoloImmesso AngoloIndicato(Punto2D da, Punto2D a);

} // namespace korvine
