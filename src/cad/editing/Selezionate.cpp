/*
 * Lists the heads of the selected entities, and deletes a given set of heads by way of the
 * selection mark.
 */
#include "cad/editing/Selezionate.h"

#include "cad/core/Database.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {

std::vector<int> TesteSelezionate(ConCongelate congelate)
{
    std::vector<int> teste;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->Selezionata() && (congelate == ConCongelate::Si || !entita->Congelata()))
            teste.push_back(entita.Indice());
    return teste;
}

void RimuoviSostituite(std::span<const int> teste, Timbro timbro)
{
    // The deletion goes by the mark Selezionato, so earlier selections must be cleared first or
    // they would be deleted too.
    DeselezionaTutto();
    for (const int testa : teste)
        Database.ListaEntita.Seleziona(testa, Selezionato);
    CancellaEntitaMarcate(Selezionato, timbro);
}

} // namespace korvine
