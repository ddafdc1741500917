// How a command gets its points: what a click means, and the steps that hand clicked and typed points to one function.
#pragma once

#include "cad/core/Passi.h"

namespace korvine {

/// Whether the perpendicular snap applies. It starts from `PuntoAncora`, so never at step 0.
enum class ConPerpendicolare : bool { No, Si };

/// The point that a click means: held by ortho where that applies, then snapped to an entity or else left at the
/// default height.
Punto3D PuntoDelClic(Punto2D clic, ConPerpendicolare perpendicolare = ConPerpendicolare::Si);

/// Where a rubber band ends: the pointer, held by ortho where that applies, without object snap.
Punto2D PuntoDellElastico(Punto2D puntatore);

/// Fills in `Clic` and `Tastiera`, unless they are given, so that both hand a world point to `accetta`. A typed line
/// that is no point is refused with a message.
///
///     RegistraPassi(Comando::Linea, PassiConPunto(AccettaPunto, {.Elastico = DisegnaElasticoLinea}));
PassiComando PassiConPunto(std::function<void(const Punto3D&)> accetta, PassiComando passi = {},
                           ConPerpendicolare perpendicolare = ConPerpendicolare::Si);

/// Writes an accepted point on the message list and, after it, "- " and the translated request for the next.
void ScriviPuntoERichiesta(const Punto3D& punto, const QString& richiesta);

/// The point moved onto the nearer UCS axis through `base`. Only a line or a polyline that has its first point is
/// held, whatever `ModoOrto` says.
Punto2D ApplicaOrto(Punto2D punto, Punto2D base);

} // namespace korvine
