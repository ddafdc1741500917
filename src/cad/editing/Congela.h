// Freezing and thawing entities by kind. It cannot be undone, and lasts until the layers are next edited.
#pragma once

namespace korvine {

struct TipiEntita {
    bool Punti = false;
    bool Linee = false;
    bool PoliAperte = false;
    bool PoliChiuse = false;
    bool Cerchi = false;
    bool Archi = false;
    bool Testi = false;
    bool Tratteggi = false;
    bool Aree = false;
    bool Facce3D = false;
    bool Blocchi = false;
    bool Ellissi = false;
};

void CongelaEntitaPerTipo(const TipiEntita& tipi);
void ScongelaEntitaPerTipo(const TipiEntita& tipi);

} // namespace korvine
