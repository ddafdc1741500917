// Save, Save as and the automatic save. Each tells the user how it went.
#pragma once

namespace korvine {

/// Asks for a file when the drawing has none. `DisegnoModificato` stays set unless the whole drawing was saved.
void SalvaDisegno();
void SalvaDisegnoConNome();

/// Writes a safety copy in the program folder. The drawing keeps its name and stays modified.
void SalvaAutomaticamente();

void RegistraComandiSalvataggio();

} // namespace korvine
