// Marks the entities that a pick or a window takes. The view shows the marks by itself.
#pragma once

#include "cad/snapselect/VerificheSelezione.h"

#include <string_view>

namespace korvine {

struct OpzioniSelezione {
    int Stato = Selezionato; ///< For a newly taken entity, with its vertices and sides.
    /// For the attributes of a block, and for the vertices that lie inside a window.
    int StatoFigli = Stato;
    std::string_view Filtro = "*"; ///< The letters of the kinds to take, as "LO".
};

/// A pick with the aperture of a click.
Mira MiraDelClic(Punto2D punto);

/// Gives the number of newly marked entities, which the caller adds to `ContatoreSelezionati` if they count. A pick
/// takes the first unmarked one in list order, but nothing below a marked block.
int SelezionaEntita(const Mira& mira, const OpzioniSelezione& opzioni = {});

/// The head of the first entity that a click there hits, among those that `ammessa` accepts. Nothing is marked.
std::optional<int> CercaEntitaAlPunto(Punto2D punto, bool (*ammessa)(const InfoEntita&) = nullptr);

/// Marks every record, frozen ones too.
void SelezionaTutto();

/// Clears every mark and the count.
void DeselezionaTutto(bool conMessaggio = false);

/// Which ends of a marked line, or of a side of a marked hatch, the windows of the stretch command held.
inline bool InizioDaStirare(const InfoEntita& segmento)
{
    return segmento.RaggioAltezza != 0;
}

inline bool FineDaStirare(const InfoEntita& segmento)
{
    return segmento.FattoreLarghezza != 0;
}

} // namespace korvine
