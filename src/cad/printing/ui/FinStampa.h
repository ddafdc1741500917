// The plot dialog. It prints, previews and writes report files by itself.
#pragma once

#include "cad/printing/ImpostazioniStampa.h"

namespace korvine {

enum class UscitaStampa { Stampato = 1, Annullato = 2, SelezionaFinestra = 3 };

UscitaStampa MostraFinStampa(ImpostazioniStampa& stampa);

} // namespace korvine
