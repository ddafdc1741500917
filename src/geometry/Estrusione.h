// The plane that a flat entity of a drawing file is drawn in, known by the direction of its extrusion, and how that
// plane looks in the plan. Mirroring leaves entities drawn from below, with the extrusion pointing down.
#pragma once

#include "geometry/Ellisse.h"

namespace korvine {

/// The axes of an entity's own coordinate system, in the world, by the arbitrary axis rule: the x axis lies level,
/// square to the extrusion.
class PianoEstrusione {
public:
    /// Straight up when the direction has no length or is not finite.
    explicit PianoEstrusione(Punto3D estrusione);

    /// Whether the entity's coordinates are the world's.
    bool Mondo() const { return m_mondo; }
    /// Whether the plane, seen from above, is drawn from below: a mirror image.
    bool Rovescio() const { return m_z.Z < 0; }
    /// Whether the plane is level, so that circles stay circles in the plan.
    bool Orizzontale() const { return std::abs(std::abs(m_z.Z) - 1) < TolleranzaGeometrica; }
    /// The extrusion, of unit length.
    Punto3D Normale() const { return m_z; }

    Punto3D NelMondo(Punto3D punto) const;
    /// A vector of the plane as the plan shows it.
    Punto2D InPianta(Punto2D vettore) const;

    /// How a direction at `angolo` in the plane shows in the plan.
    struct Direzione {
        double Angolo = 0; ///< In the plan.
        double ScalaX = 1; ///< How much a length along the direction shrinks.
        double ScalaY = 1; ///< The same across it; negative when the plane is mirrored.
    };
    Direzione DirezioneInPianta(double angolo) const;

    /// The curve `centro + u cos t + v sin t` of the plane, from `inizio` to `fine`, in the plan. `centro` is already
    /// a point of the plan; the curve is whole when it spans a turn.
    static Ellisse EllisseInPianta(Punto2D centro, Punto2D u, Punto2D v, double inizio, double fine);

private:
    Punto3D m_x;
    Punto3D m_y;
    Punto3D m_z;
    bool m_mondo;
};

} // namespace korvine
