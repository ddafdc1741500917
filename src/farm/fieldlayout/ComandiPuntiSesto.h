// The commands of the planting tools: points set one by one or deleted, guide lines deleted by direction, and the
// picking of a reference line or of two points for the tools' window.
#pragma once

#include "geometry/Figure.h"

#include <QString>

#include <functional>
#include <optional>

namespace korvine {

enum class Comando;

/// Each click adds a planting point, the first under `primoNome` and the others under the first free names.
void AvviaInserimentoPuntiSesto(const QString& primoNome, const QString& descrizione);

/// What a picking command hands back when it ends: the line or the points A and B, or nothing.
using SceltaRiferimento = std::function<void(std::optional<Segmento>)>;

/// One click picks a line, from its first point to its second, for the limits (1201) and the guide lines (1206,
/// 1207). A click that finds no line ends the command too.
void AvviaSceltaLinea(Comando codice, SceltaRiferimento concludi);
/// Two snapped points, A and B.
void AvviaSceltaAB(SceltaRiferimento concludi);

/// Whether two directions are within a degree of each other, or of each other's reverse.
bool DirezioniParallele(double a, double b);

void RegistraComandiPuntiSesto();

} // namespace korvine
