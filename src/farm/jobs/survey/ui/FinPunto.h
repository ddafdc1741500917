// The form that names the new points of the current job and starts the command that places them.
#pragma once

namespace korvine {

enum class ModoCreaPunto { DaGrafica = 1, SuPolilinee = 2 };

void MostraCreaPunto(ModoCreaPunto modo);

} // namespace korvine
