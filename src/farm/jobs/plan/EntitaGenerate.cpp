/*
 * Creates and removes the entities that job commands put in the drawing. The plan's entities take
 * their layer and mark from here, the contour editor's lines are made in one call, and removal
 * finds both kinds by mark.
 */
#include "farm/jobs/plan/EntitaGenerate.h"

#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Linee.h"

namespace korvine {

Attributi AttributiPlanimetria(const QString& layer, Colore colore)
{
    const int indice = AggiungiLayer({.Nome = layer, .ValoreColore = colore});
    return {.Layer = indice, .Marca = MarcaPlanimetria, .StatoLayer = Database.ListaLayer[indice].Stato};
}

void AggiungiLineaEDisegna(Colore colore, int tipoLinea, const Punto3D& da, const Punto3D& a)
{
    CreaEntitaLinea({.Tinta = colore, .TipoLinea = tipoLinea, .Marca = MarcaEditorContorni}, da, a);
}

void EliminaEntitaMarcate(char marca, std::optional<int> layer)
{
    // The head decides, so that no entity is left in part.
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    auto fine = record.begin();
    // An entity's other records follow its head, so this verdict holds until the next head.
    bool marcata = false;
    for (InfoEntita& corrente : record) {
        if (corrente.Testa())
            marcata = corrente.Marca == marca && (!layer || corrente.IndiceLayer == *layer);
        if (marcata)
            continue;
        // Until something is dropped both are the same record, which must not be moved onto
        // itself.
        if (&*fine != &corrente)
            *fine = std::move(corrente);
        ++fine;
    }
    // The file still holds them.
    Database.DiversoDalFile |= fine != record.end();
    record.erase(fine, record.end());
    AggiornaStatoOggetti();
}

} // namespace korvine
