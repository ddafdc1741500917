// The dialogs of the drawing's settings, of freezing, of the purge and of the drawing check.
#pragma once

#include <optional>

namespace korvine {

void ImpostaLayer();
void ImpostaTipoLinea();
void ImpostaStilePunto();
void ImpostaUnitaMisura();
void ImpostaStileTesto();
void ImpostaOsnap();
void MostraCongelaScongela();
void MostraEliminaLayerVuoti();
void AvviaControlloDisegno();

/// Picks a real linetype, by its index in `ListaTipiLinea`. Nothing when the user cancels.
std::optional<int> ScegliTipoLinea(int iniziale);
/// The same for a text style. Styles added or edited meanwhile stay either way.
std::optional<int> ScegliStileTesto(int iniziale);

void RegistraComandiImposta();

} // namespace korvine
