// The dialog that freezes or thaws the entities of chosen kinds.
#include "cad/core/Vista.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/editing/Congela.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {

void MostraCongelaScongela()
{
    enum { Congela = 2, Scongela };
    TipiEntita tipi;
    const auto tutti = [&] { tipi = {true, true, true, true, true, true, true, true, true, true, true, true}; };
    Dialogo f("FinCongelaScongela", "Congela/Scongela");
    f.SenzaPulsanteChiusura();
    const Elemento colonne = f.Affiancati({
        f.Pila({f.Spunta("Punti", "Punti", tipi.Punti), f.Spunta("Linee", "Linee", tipi.Linee),
                f.Spunta("PoliAperte", "Polilinee Aperte", tipi.PoliAperte),
                f.Spunta("PoliChiuse", "Polilinee Chiuse", tipi.PoliChiuse)}),
        f.Pila({f.Spunta("Cerchi", "Cerchi", tipi.Cerchi), f.Spunta("Archi", "Archi", tipi.Archi),
                f.Spunta("Ellissi", "Ellissi", tipi.Ellissi), f.Spunta("Testi", "Testi", tipi.Testi)}),
        f.Pila({f.Spunta("Aree", "Aree", tipi.Aree), f.Spunta("Tratteggi", "Tratteggi", tipi.Tratteggi),
                f.Spunta("Facce3D", "Facce 3D", tipi.Facce3D), f.Spunta("Blocchi", "Blocchi", tipi.Blocchi)}),
    });
    f.Componi({f.Riquadro("Gruppo1", "Entità:", {colonne})},
              {f.PulsanteRisposta("CongelaButton", "Congela", Congela),
               f.PulsanteRisposta("ScongelaButton", "Scongela", Scongela), f.PulsanteAnnulla()},
              {f.Pulsante("SelTuttoButton", "Tutti", tutti).Suggerimento("Seleziona tutti gli elementi")});
    if (!f.Esegui())
        return;
    (f.result() == Congela ? CongelaEntitaPerTipo : ScongelaEntitaPerTipo)(tipi);
    RigeneraDisegno();
}

} // namespace korvine
