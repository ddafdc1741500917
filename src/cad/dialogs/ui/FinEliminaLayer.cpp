// The dialog that asks which empty layers to delete.
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/GestioneLayer.h"
#include "cad/dialogs/ui/ElencoMultiplo.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {

// Lists the empty layers by name, lets the user select several, and passes the chosen ones to
// EliminaLayerVuoti. The rows are added in the order of vuoti, which is what lets a row number
// lead back to its layer; closing without Elimina deletes nothing.
void MostraEliminaLayerVuoti()
{
    const std::vector<int> vuoti = LayerVuoti();
    auto* elenco = new ElencoMultiplo;
    for (const int layer : vuoti)
        elenco->addTopLevelItem(new QTreeWidgetItem({Database.ListaLayer[layer].Nome}));

    Dialogo f("FinEliminaLayer", "Elimina Layer Vuoti");
    f.SenzaPulsanteChiusura();
    f.Componi(
        {
            f.Scritta("Label1", "Scegliere i layer da eliminare: "),
            f.Affiancati({
                f.Controllo("Elenco", {}, elenco).Altezza(12).Larghezza(30),
                f.Pulsantiera({f.Pulsante("SelezTuttoButton", "Seleziona tutto", [=] { elenco->selectAll(); }),
                               f.Pulsante("DeselTuttoButton", "Deseleziona tutto", [=] { elenco->clearSelection(); })}),
            }),
        },
        {f.PulsanteRisposta("EliminaButton", "Elimina", QDialog::Accepted),
         f.PulsanteAnnulla("ChiudiButton", "Chiudi")});
    if (!f.Esegui())
        return;

    // The list answers with row numbers, not layer indices: with vuoti {2, 5, 7}, rows 0 and 2
    // give layers 2 and 7.
    std::vector<int> scelti;
    for (const int riga : elenco->Selezionate())
        scelti.push_back(vuoti[riga]);
    EliminaLayerVuoti(scelti);
}

} // namespace korvine
