// The settings of the job manager.
#pragma once

namespace korvine {

/// Ok applies and stores them.
void MostraImpostazioniLavori();

} // namespace korvine
