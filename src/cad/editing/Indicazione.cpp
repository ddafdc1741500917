/*
 * Lets a command pick one entity and hold it until its next step. The held entity is remembered
 * only by its selection state in the database, so `TrattieniEntita` must come before
 * `RilasciaEntita`, which searches for that state.
 */
#include "cad/editing/Indicazione.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

void Marca(const Entita& entita, int stato)
{
    for (int i = entita.Indice(); i < entita.Fine(); ++i)
        Database.ListaEntita.Seleziona(i, stato);
}

} // namespace

PassiComando PassiDiIndicazione(std::function<void(Punto2D)> accetta, PassiComando passi)
{
    // A click handler given by the caller stays; the typed point still goes to `accetta`, without
    // its height.
    if (!passi.Clic)
        passi.Clic = accetta;
    return PassiConPunto([accetta](const Punto3D& punto) { accetta(punto.XY()); }, std::move(passi));
}

std::optional<int> IndicaEntita(Punto2D punto)
{
    const std::optional<int> indice =
        CercaEntitaAlPunto(punto, [](const InfoEntita& testa) { return !testa.Selezionata(); });
    if (!indice)
        ScriviMessaggio("Entità non trovata o non valida");
    return indice;
}

void TrattieniEntita(int indiceTesta)
{
    Marca(Database.ListaEntita.EntitaIn(indiceTesta), SelezionatoComeRiferimento);
}

std::optional<int> RilasciaEntita()
{
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        // The search ends at the first entity found, so only one should be held at a time.
        if (entita->StatoSelezione == SelezionatoComeRiferimento) {
            Marca(entita, NonSelezionato);
            return entita.Indice();
        }
    }
    return std::nullopt;
}

} // namespace korvine
