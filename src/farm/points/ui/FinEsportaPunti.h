// The window that writes the current job's points to a text file.
#pragma once

namespace korvine {

/// The kind of point that is ticked at first.
enum class PuntiDaEsportare { Generici = 0, Pivot = 1, Sesto = 2 };

void EsportaPuntiAscii(PuntiDaEsportare punti, bool palmare);

} // namespace korvine
