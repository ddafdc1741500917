// The dialog that asks how the plan is to be drawn.
#pragma once

namespace korvine {

struct ImpostazioniPlanimetria;

/// Edits the settings, which the plan stores with itself; false when the user cancels.
bool MostraFinDisegnaPlanimetria(ImpostazioniPlanimetria& impostazioni);

} // namespace korvine
