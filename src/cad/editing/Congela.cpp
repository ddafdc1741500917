/*
 * Sets or clears the layer state of entities directly, chosen by kind, with one loop serving both
 * directions. Kinds that are not ticked keep their state, so calls with different kinds add up.
 */
#include "cad/editing/Congela.h"

#include "cad/core/Database.h"

namespace korvine {
namespace {

bool TraITipi(const InfoEntita& testa, const TipiEntita& tipi)
{
    switch (testa.TipoEntita) {
    case Genere::Punto: return tipi.Punti;
    case Genere::Linea: return tipi.Linee;
    // Open and closed polylines are ticked separately, and the head decides for the whole entity.
    case Genere::Polilinea: return testa.Chiusa() ? tipi.PoliChiuse : tipi.PoliAperte;
    case Genere::Cerchio: return tipi.Cerchi;
    case Genere::Arco: return tipi.Archi;
    case Genere::Testo: return tipi.Testi;
    case Genere::Tratteggio: return tipi.Tratteggi;
    case Genere::Area: return tipi.Aree;
    case Genere::Faccia3D: return tipi.Facce3D;
    case Genere::Blocco: return tipi.Blocchi;
    case Genere::Ellisse: return tipi.Ellissi;
    // Kinds without a tick of their own match nothing and are left as they are.
    default: return false;
    }
}

void ImpostaStatoPerTipo(const TipiEntita& tipi, bool congelata)
{
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    for (const Entita entita : EntitaDi(record)) {
        if (!TraITipi(entita.Testa(), tipi))
            continue;
        // The range covers the head and its following records, so the vertices of a polyline
        // change together with it.
        for (int i = entita.Indice(); i < entita.Fine(); ++i)
            if (record[i].TipoEntita == entita->TipoEntita) // not the attributes of a block
                record[i].StatoLayer = congelata;
    }
}

} // namespace

void CongelaEntitaPerTipo(const TipiEntita& tipi)
{
    ImpostaStatoPerTipo(tipi, true);
}

void ScongelaEntitaPerTipo(const TipiEntita& tipi)
{
    ImpostaStatoPerTipo(tipi, false);
}

} // namespace korvine
