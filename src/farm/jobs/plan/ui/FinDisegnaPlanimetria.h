// The dialog that asks how the plan is to be drawn.
#pragma once

namespace korvine {

struct ImpostazioniPlanimetria;

/// Edits the settings and stores them; false when the user cancels.
bool MostraFinDisegnaPlanimetria(ImpostazioniPlanimetria& impostazioni);

} // namespace korvine
