// The layout limits: a ring inside the field's outline, stored as points of group "-" and as the segments of the
// limits table, one a side.
#pragma once

#include "geometry/Poligono.h"
#include "platform/Esito.h"

#include <optional>

namespace korvine {

struct ParametriLimiti {
    double DistanzaContorno = 0; ///< Of every side from the outline, unless a reference line is given.
    double DistanzaDestra = 0;   ///< Of the sides a quarter turn clockwise from the reference line.
    double DistanzaOpposta = 0;  ///< Of the sides running against it.
    double DistanzaSinistra = 0; ///< Of the sides a quarter turn counter-clockwise from it.
    /// As the line was drawn. Sides along it keep `DistanzaContorno`; those in between are interpolated.
    std::optional<Segmento> Riferimento;
};

/// How much further in than `d0` a side moves, the angle `angolo` being the reference direction less the side's.
/// The result is meant for the side's right-hand normal, `orario` telling whether the ring runs clockwise.
double CalcolaDistanzaLato(double d0, double d1, double d2, double d3, bool orario, double angolo);

/// The closed ring of the limits; no vertex when the outline insets to two vertices or fewer. Every side lies 0.01 m
/// less than its distance from the outline, and neighbours that became parallel make no corner.
std::vector<Punto2D> CalcolaAnelloLimiti(const CPolig& contorno, const ParametriLimiti& parametri);

/// The areas of the pieces that the inset of the outline falls into, the largest first: the limits follow the largest
/// alone, as the layout takes one ring. One piece, or none, where it does not split.
std::vector<double> AreePezziLimiti(const CPolig& contorno, const ParametriLimiti& parametri);

/// Whether the limits may go ahead on the current job's outline: where its inset splits, the user is asked, with the
/// area that the limits keep and the area that they leave out.
bool ConfermaPezziLimiti(const ParametriLimiti& parametri);

/// Stores the limits of the current job's outline, points and segments together, and draws the points; the plan is the
/// caller's. A vertex within 0.015 m of a job point takes that point's name. Without an outline nothing is stored.
Esito CreaLimitiSesto(const ParametriLimiti& parametri);

} // namespace korvine
