/*
 * Builds a box with the colour swatch and its name, and hands one and the same handler to the
 * swatch and the optional button.
 */
#include "farm/jobs/plan/ui/GruppoColoreLavoro.h"

#include "cad/widgets/FinColore.h"
#include "farm/jobs/AttributiLavoro.h"

namespace korvine {

Elemento GruppoColoreLavoro(Modulo& modulo, Colore& colore, bool conPulsante)
{
    const auto scegli = [&colore] {
        if (const std::optional<Colore> scelto = ScegliColore(colore))
            ScriviColoreLavoro(*scelto);
        // Read back even after a cancelled choice, so the form shows what the job holds.
        colore = LeggiColoreLavoro();
    };
    Elementi righe{modulo.InLinea({modulo.CampoColore("PanCol", {}, colore, scegli),
                                   modulo.Calcolato("NomeColore", {}, [&colore] { return NomeColore(colore); })})};
    if (conPulsante)
        righe.push_back(modulo.Pulsante("BtCambiaCol", "Cambia colore", scegli));
    return modulo.Riquadro("GBCol", "Colore base", righe);
}

} // namespace korvine
