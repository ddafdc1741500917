// The window in which jobs are marked and then drawn, printed, exported or deleted together.
#pragma once

namespace korvine {

void MostraGestioneArchivi();

} // namespace korvine
