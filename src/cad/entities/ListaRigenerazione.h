// The display list: the drawing as ready primitives in world coordinates, for painting it at any zoom.
#pragma once

#include "cad/core/Entita.h"
#include "cad/entities/PittoreTela.h"

namespace korvine {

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

private:
    class Registratore;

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

    std::vector<RFRigen> m_elementi;
    std::vector<Ellisse> m_curve;
    AspettoDisegno m_aspetto;
    int m_registrati = 0;
    Segnalibro m_ultimaEntita;
};

} // namespace korvine
