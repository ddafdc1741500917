// The display list: the drawing as ready primitives in world coordinates, for painting it at any zoom.
#pragma once

#include "cad/core/Entita.h"
#include "cad/entities/PittoreTela.h"

#include <memory>

namespace korvine {

class Squadra;
class TelaImmagine;

/// What the look of the entities depends on, appends to their list apart. While it stays the same, what was made
/// from them is still good.
struct AspettoDisegno {
    Revisione Contenuto = 0;
    Colore ColoreSfondo = Nero;
    int TipoPunto = 0;
    double DimensionePunto = 0;
    int PrecisionePolilineeCurve = 0;
    double ArrotondamentoPolilinee = 0;

    static AspettoDisegno Attuale();
    friend bool operator==(const AspettoDisegno&, const AspettoDisegno&) = default;
};

/// Whether the records of `ListaEntita` from `conta` on begin by continuing an entity.
bool UltimaEntitaAllungata(int conta);

/// A cache of `ListaEntita`. Dashes, texts, fills and blocks are not stored but drawn from their records: how much of
/// them is worth drawing depends on the zoom, and their strokes can run to millions.
class ListaRigenerazione {
public:
    /// Catches up with the database: after appends by recording the new entities, else from the start.
    void Aggiorna();
    /// Paints what `DisegnaEntita` would. The list must be up to date.
    void Riproduci(PittoreTela& pittore) const;
    /// Paints on `tela`, which shows `Vista`, exactly what `Riproduci` would, in bands of rows that the threads of
    /// `squadra` share out: a band gets only the items that reach it, in their order. A short list is painted whole.
    /// `fasce` holds a canvas for each thread, which no other thread ever uses. The list must be up to date.
    void RiproduciInFasce(TelaImmagine& tela, Squadra& squadra, std::span<const std::unique_ptr<TelaImmagine>> fasce);

private:
    class Registratore;
    class Bande;
    class Misuratore;

    enum class Tipo : unsigned { Linea, Simbolo, Curva, Entita };

    struct RFRigen {
        Punto2D A; ///< The start of a line, or the point of a symbol.
        Punto2D B; ///< The end of a line, or in X the size of a symbol.
        Tipo Elemento : 8;
        unsigned Tinta : 24;
        int Indice; ///< The code of a symbol; the place of a curve in `m_curve`, or of an entity in its list.
    };

    /// How far the recording had gone.
    struct Segnalibro {
        int Record = 0;
        std::size_t Elementi = 0;
        std::size_t Curve = 0;
    };

    void Riavvolgi(const Segnalibro& segnalibro);
    /// The first and the last band that an item reaches, or nothing when it does not show.
    std::optional<std::pair<int, int>> Raggiunte(const RFRigen& elemento, const Bande& bande,
                                                 Misuratore& misuratore) const;
    /// `curve` holds the curves that the items name.
    static void Dipingi(PittoreTela& pittore, const RFRigen& elemento, std::span<const Ellisse> curve);

    std::vector<RFRigen> m_elementi;
    std::vector<Ellisse> m_curve;
    AspettoDisegno m_aspetto;
    int m_registrati = 0;
    Segnalibro m_ultimaEntita;
    /// For each piece of the list and each band, the places of the items of the piece that reach the band; and for
    /// each item the first and the last band, one in a byte. Kept from frame to frame only for their room.
    std::vector<std::vector<int>> m_scomparti;
    std::vector<std::uint16_t> m_raggiunte;
};

} // namespace korvine
