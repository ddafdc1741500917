// What the layer, colour and linetype boxes show, and what a choice in them does to the drawing.
#pragma once

#include "platform/Colore.h"

#include <optional>

namespace korvine {

/// A member is empty where the selected entities differ.
struct ProprietaComuni {
    std::optional<int> IndiceLayer;
    std::optional<Colore> ValoreColore;
    std::optional<int> ValoreTipoLinea;

    friend bool operator==(const ProprietaComuni&, const ProprietaComuni&) = default;
};

/// Those of the selection; the current ones when nothing is selected.
ProprietaComuni ProprietaDaMostrare();

/// To call after a pick or a window, and after the selection is cleared. What the selected entities have in common
/// becomes current for as long as the selection lasts; once it is empty, the former values come back.
void AggiornaElenchiDaSelezione();
/// Drops those former values, when their drawing is gone.
void DimenticaProprietaSalvate();

// Each makes the value current and gives it to the selected entities.
/// A frozen layer is refused.
void ApplicaLayer(int layer);
void ApplicaColore(Colore colore);
void ApplicaTipoLinea(int valore);

/// Freezes or thaws a layer and its entities; never the current one.
void CommutaLayer(int layer);
void ColoraLayer(int layer, Colore colore);

} // namespace korvine
