// A copy of an entity for its property form to work on, and its way back into the drawing.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Entita.h"

namespace korvine {

struct Bozza {
    explicit Bozza(const Entita& entita);

    std::vector<InfoEntita> Record;
    bool Congelata;
    /// Of a polyline, which gains or loses its closing vertex only when the draft is applied.
    bool Chiusa;

    InfoEntita& Testa() { return Record.front(); }
    std::span<InfoEntita> Seguito() { return std::span(Record).subspan(1); }
    /// The vertices or sides that the user edits: all but the closing vertex of a polyline.
    std::span<InfoEntita> Percorribili() { return Seguito().first(Seguito().size() - m_conChiusura); }

    /// Recomputes what depends on the changed values, and puts the records in the place of the entity whose head is
    /// at `indice`. A draft that was left as it was changes nothing, the undo stack included.
    void Applica(int indice, Timbro timbro);

private:
    void CompletaPolilinea(const Entita& originale);
    void Completa(const Entita& originale);

    bool m_conChiusura;
};

/// The constant attribute definitions of a block, which its references show but do not hold.
std::vector<InfoEntita> AttributiCostanti(const QString& blocco);

} // namespace korvine
