// The property forms. Each edits a draft; there is no cancelling, so the draft is applied however the form closes.
#pragma once

#include "cad/dialogs/properties/Bozza.h"

namespace korvine {

enum class Prosegui { Successivo = 1, Precedente = 2, Chiudi = 3 };

/// Which of the selected entities is shown, counted from 1.
struct Turno {
    int Posizione = 1;
    int Conta = 1;
};

/// Shows the form of the draft's kind.
Prosegui MostraProprieta(Bozza& bozza, Turno turno);

// The forms of the kinds that have records after their head, and that of texts.
Prosegui MostraInfoPolilinea(Bozza& bozza, Turno turno);
Prosegui MostraInfoArea(Bozza& bozza, Turno turno);
Prosegui MostraInfoTratteggio(Bozza& bozza, Turno turno);
Prosegui MostraInfoBlocco(Bozza& bozza, Turno turno);
Prosegui MostraInfoTesto(Bozza& bozza, Turno turno);

} // namespace korvine
