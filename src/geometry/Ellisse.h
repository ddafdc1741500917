// Ellipses and elliptic arcs: their points, extent, chords and meetings with straight lines.
#pragma once

#include "geometry/Figure.h"
#include "geometry/PuntiComuni.h"

#include <optional>
#include <span>
#include <vector>

namespace korvine {

/// Runs counter-clockwise from the parameter `Inizio` to `Fine`; equal parameters make a whole ellipse.
struct Ellisse {
    Punto2D Centro;
    Punto2D Asse;        ///< From the centre to the end of the major axis.
    double Rapporto = 1; ///< The minor semi-axis over the major one.
    double Inizio = 0;
    double Fine = AngoloGiro;

    constexpr Punto2D AsseMinore() const { return Perpendicolare(Asse) * Rapporto; }

    /// The sweep of the parameter, in (0, 2π].
    double Ampiezza() const;

    /// Whether the arc passes the given parameter, ends included.
    bool ContieneParametro(double parametro) const;

    /// An ellipse without an area, or with values that are not finite, meets nothing.
    bool Degenere() const;

    /// A vector of the world in the frame where the ellipse is the unit circle, and back.
    Punto2D VersoCanonico(Punto2D vettore) const;
    constexpr Punto2D DaCanonico(Punto2D vettore) const { return Asse * vettore.X + AsseMinore() * vettore.Y; }
};

Punto2D CalcolaPuntoEllisse(const Ellisse& ellisse, double parametro);

/// The exact box of the arc.
Rettangolo CalcolaIngombroEllisse(const Ellisse& ellisse);

/// Polar angles are measured from the major axis, like parameters.
double AngoloPolareDaParametro(double parametro, double rapporto);
double ParametroDaAngoloPolare(double angolo, double rapporto);

/// The parameter, in [0, 2π], at which the ray from the centre through `punto` meets the ellipse.
double CalcolaParametroEllisse(const Ellisse& ellisse, Punto2D punto);

/// Whether the point is on the arc, ends included; `tolleranza` is measured along the ray from the centre.
bool VerificaAngoloArcoEllisse(Punto2D punto, const Ellisse& ellisse, double tolleranza);

/// The gap along the ray from the centre or, where that ray misses the arc, the distance to the nearer end.
double DistanzaPuntoArcoEllisse(Punto2D punto, const Ellisse& ellisse);

/// The point further along the major axis comes first; an exact tangent gives one point.
DuePunti IntersecaLineaEllisse(const Retta& retta, const Ellisse& ellisse);
DuePunti IntersecaLineaEllisse(const Segmento& segmento, const Ellisse& ellisse);

/// The same curve with its axes exchanged; nothing when `Asse` is already the longer one.
std::optional<Ellisse> NormalizzaEllisse(const Ellisse& ellisse);

/// The angle that one chord of a curve spans at the given precision: from 90.9 degrees at 0 to 0.9 at 100 and above.
double PassoCurva(int precisione);

/// Calls `visita` with the start point, a point for every `passo` of the parameter, and the end point.
void PercorriArcoEllisse(const Ellisse& ellisse, double passo, auto visita)
{
    const double ampiezza = ellisse.Ampiezza();
    for (int i = 0; i * passo < ampiezza - TolleranzaGeometrica; ++i)
        visita(CalcolaPuntoEllisse(ellisse, ellisse.Inizio + i * passo));
    visita(CalcolaPuntoEllisse(ellisse, ellisse.Inizio + ampiezza));
}

/// The corners of the arc's chords, and the sum of those chords.
std::vector<Punto2D> ApprossimaArcoEllisse(const Ellisse& ellisse, int precisione);
double CalcolaLunghezzaArcoEllisse(const Ellisse& ellisse, int precisione);

/// The point at `distanza` along a chain of points; nothing before its start, or from its end onwards.
std::optional<Punto2D> TrovaPuntoADistanza(std::span<const Punto2D> punti, double distanza);

} // namespace korvine
