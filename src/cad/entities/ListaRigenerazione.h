// The display list: the drawing as ready primitives in world coordinates, for painting it at any zoom.
#pragma once

#include "cad/core/Entita.h"
#include "cad/entities/PittoreTela.h"

#include <limits>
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
/// them is worth drawing depends on the zoom, and their strokes can run to millions. A text of one line keeps the bar
/// that stands for it where it is too low to read, as it is at the zoom of a whole plan, by the hundred thousand.
class ListaRigenerazione {
public:
    /// Catches up with the database: after appends by recording the new entities, else from the start. Many texts are
    /// laid out on the threads of `squadra`, if there is one.
    void Aggiorna(Squadra* squadra = nullptr);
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

    enum class Tipo : unsigned { Linea, Simbolo, Curva, Entita, Testo };

    struct RFRigen {
        Punto2D A; ///< The start of a line or of a text's bar, or the point of a symbol.
        Punto2D B; ///< The end of a line or of a text's bar, or in X the size of a symbol.
        Tipo Elemento : 8;
        unsigned Tinta : 24;
        /// The code of a symbol; the place of a curve in `m_curve`, of a text in `m_testi`, or of an entity in its
        /// list.
        int Indice;
    };

    /// A text, drawn from its record unless it is a bar: one of a single line too low to read.
    struct TestoRegistrato {
        /// Its height in world units; infinite for one that never is a bar.
        double Altezza = std::numeric_limits<double>::infinity();
        double Portata = 0; ///< Half the side of the square around the bar's start that must be in view.
        int Entita;
    };
    /// The things that the items name.
    struct Dettagli {
        std::span<const Ellisse> Curve;
        std::span<const TestoRegistrato> Testi;
    };

    /// How far the recording had gone.
    struct Segnalibro {
        int Record = 0;
        std::size_t Elementi = 0;
        std::size_t Curve = 0;
        std::size_t Testi = 0;
    };

    void Riavvolgi(const Segnalibro& segnalibro);
    /// Gives the texts among the items from `primo` on their entries, and finds their bars.
    void PreparaTesti(std::size_t primo, Squadra* squadra);
    /// The first and the last band that an item reaches, or nothing when it does not show.
    std::optional<std::pair<int, int>> Raggiunte(const RFRigen& elemento, const Bande& bande,
                                                 Misuratore& misuratore) const;
    static void Dipingi(PittoreTela& pittore, const RFRigen& elemento, const Dettagli& dettagli);
    /// Whether an item is drawn on `pittore` from the records of its entity.
    bool DaRecord(const RFRigen& elemento, const Pittore& pittore) const;
    int IndiceEntita(const RFRigen& elemento) const;
    Dettagli DettagliElementi() const { return {m_curve, m_testi}; }

    std::vector<RFRigen> m_elementi;
    std::vector<Ellisse> m_curve;
    std::vector<TestoRegistrato> m_testi;
    AspettoDisegno m_aspetto;
    int m_registrati = 0;
    Segnalibro m_ultimaEntita;
    /// For each piece of the list and each band, the places of the items of the piece that reach the band; and for
    /// each item the first and the last band, one in a byte. Kept from frame to frame only for their room.
    std::vector<std::vector<int>> m_scomparti;
    std::vector<std::uint16_t> m_raggiunte;
};

} // namespace korvine
