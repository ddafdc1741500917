// The geometry of fills: the strokes that a pattern lays inside a boundary, and the rings that a boundary forms.
#pragma once

#include "cad/core/RecordLibrerie.h"
#include "geometry/Figure.h"

#include <functional>
#include <optional>
#include <span>

namespace korvine {

struct OpzioniTrama {
    Punto2D Origine = {};
    double Scala = 1;
    double Angolo = 0;
    int LimiteLinee = 1000;   ///< For each family of the pattern.
    int LimiteTratti = 50000; ///< For each stretch of a line inside the boundary.
    bool Continua = false;    ///< Whole stretches in place of their dashes.
    /// What lies outside may be left out.
    std::optional<Rettangolo> Finestra = {};
};

/// Hands out the strokes of a pattern inside `bordo`, by the even-odd rule; a dot is a stroke without length.
/// The segments may come in any order and direction. False when `LimiteLinee`, which counts the lines in the window,
/// left some of them out.
bool PercorriTrama(std::span<const Segmento> bordo, const InfoModelloTratteggio& modello, const OpzioniTrama& opzioni,
                   const std::function<void(const Segmento&)>& visita);

/// The scale that fits ten lines of the pattern's first family across the narrow side of a box.
double ScalaAutomaticaTrama(const Rettangolo& ingombro, const InfoModelloTratteggio& modello);

/// Chains segments, in any order and direction, into rings; each ends where it returns to its first point, which is
/// not repeated. A gap is bridged to the next segment of the list.
std::vector<std::vector<Punto2D>> ConcatenaAnelli(std::span<const Segmento> bordo);

} // namespace korvine
