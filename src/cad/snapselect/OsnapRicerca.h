// One search of the object snap: what lies under the aperture, and the best point found so far.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Ellisse.h"

#include <functional>
#include <variant>

namespace korvine {

struct Mira;

/// How far the object snap reaches, in world units at the present zoom.
double AperturaOsnap();

/// A simple entity, a piece of a polyline or a side of an area; of a text or a block, the insertion point.
struct ElementoOsnap {
    int IndiceTesta = 0;
    Genere TipoEntita = Genere::Punto;
    std::variant<Punto2D, Segmento, Arco, Cerchio, Ellisse> Figura;
    /// The ends of a segment or an arc; of any other figure both are its point or centre.
    Punto3D Da;
    Punto3D A;

    template <class Tipo>
    const Tipo* Come() const
    {
        return std::get_if<Tipo>(&Figura);
    }

    /// A point of the figure, at the height that its distance from `Da` gives it along the chord. That of a segment
    /// runs on beyond both ends.
    Punto3D InQuota(Punto2D punto) const;
};

class RicercaOsnap {
public:
    RicercaOsnap(Punto2D cursore, std::function<bool()> interrompi);

    Punto2D Cursore() const { return m_cursore; }
    /// In list order, which decides ties.
    const std::vector<ElementoOsnap>& Elementi() const { return m_elementi; }

    /// Keeps the point if it is strictly nearer to the cursor than any before. It need not be inside the aperture.
    void Proponi(const Punto3D& punto);
    const Punto3D& Migliore() const { return m_migliore; }
    /// Infinite until a point is proposed.
    double Distanza() const { return m_distanza; }

    /// Counts a step of a long loop, and tells whether to give it up.
    bool VerificaInterruzioneOsnap();
    bool Interrotta() const { return m_interrotta; }

private:
    void Raccogli(const Entita& entita, const Mira& mira);

    Punto2D m_cursore;
    std::vector<ElementoOsnap> m_elementi;
    Punto3D m_migliore;
    double m_distanza = std::numeric_limits<double>::infinity();
    std::function<bool()> m_interrompi;
    unsigned m_passi = 0;
    bool m_interrotta = false;
};

} // namespace korvine
