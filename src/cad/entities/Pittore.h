// What every entity is drawn on, in world coordinates: a canvas, the display list, or new records.
#pragma once

#include "cad/core/Impostazioni.h"
#include "cad/core/Vista.h"
#include "geometry/Ellisse.h"
#include "platform/Tela.h"

namespace korvine {

/// One line of text in a system font.
struct RigaTesto {
    QString Testo;
    int Stile = 0; ///< In `ListaStiliTesto`.
    Punto2D Base;  ///< The start of the baseline.
    double Altezza = 0;
    double Rotazione = 0;
    double FattoreLarghezza = 1; ///< That of the style included.
};

/// The part of the world that a target shows.
struct Veduta {
    Rettangolo Finestra; ///< With a margin for the width of the pen.
    double Scala = 1;    ///< World units for each pixel.
};

/// The primitives take the pen as it is and know no linetypes: those are laid out by the routines of Tratti.h.
class Pittore {
public:
    Colore Tinta = Bianco; ///< Final: drawn as it is.
    /// A dotted pen takes the place of every linetype.
    StilePenna Stile = StilePenna::Continuo;
    /// When set, the colour of every entity, as for a highlight or a ghost.
    std::optional<Colore> TintaFissa;
    Colore Sfondo = Impostazioni.ColoreSfondo;
    /// Without one the target wants everything, and nothing is rejected or clipped.
    std::optional<Veduta> Inquadrato;
    /// Whether the target is the screen, which shows aids that a page or a file does not get.
    bool Schermo = false;

    virtual ~Pittore() = default;

    /// Takes the colour value of an entity on `layer`, in a form that shows on the background.
    void ImpostaColorePenna(Colore colore, int layer)
    {
        Tinta = TintaFissa ? *TintaFissa : ColoreVisibile(ColoreEffettivo(colore, layer), Sfondo);
    }

    bool Vede(const Rettangolo& ingombro) const { return !Inquadrato || Inquadrato->Finestra.Tocca(ingombro); }

    /// One without length shows as a dot.
    virtual void Linea(Punto2D da, Punto2D a) = 0;
    /// The smallest mark that the target can make.
    virtual void Puntino(Punto2D punto) = 0;
    /// A circle, an ellipse or an arc of either. `DisegnaCorde` serves a target that has no curves of its own.
    virtual void Curva(const Ellisse& curva) = 0;
    /// A point symbol. `DisegnaSimboloPunto` serves a target that has a scale.
    virtual void Simbolo(Punto2D punto, int stile, double dimensione) = 0;
    virtual void Testo(const RigaTesto& riga) = 0;
    /// Fills by the even-odd rule; the rings close by themselves.
    virtual void Riempi(std::span<const std::vector<Punto2D>> anelli) = 0;
};

} // namespace korvine
