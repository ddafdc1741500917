/*
 * Trims, extends and splits elliptical arcs and closed rings at given points. Each point becomes a
 * run, the parameter's distance from the start of the arc, and `Parte` builds the pieces between
 * two runs. Rings are first opened at the picked point and then handled as arcs.
 */
#include "cad/editing/ArchiTagliati.h"

namespace korvine {
namespace {

/// In [0, 2π).
double EntroUnGiro(double angolo)
{
    // The remainder turns a full turn into 0.
    return std::fmod(NormalizzaAngolo(angolo), AngoloGiro);
}

/// How far the parameter runs from the start of the arc to the point.
double Corsa(const Ellisse& arco, Punto2D punto)
{
    // Wrapping serves arcs that cross zero: from a start of 350°, a point at 10° has run 20°.
    return EntroUnGiro(CalcolaParametroEllisse(arco, punto) - arco.Inizio);
}

Punto2D PuntoA(const Ellisse& arco, double corsa)
{
    return CalcolaPuntoEllisse(arco, arco.Inizio + corsa);
}

Ellisse Parte(Ellisse arco, double da, double a)
{
    arco.Inizio = EntroUnGiro(arco.Inizio + da);
    // The end is relative to the start and may exceed a full turn, so the width stays `a - da`.
    arco.Fine = arco.Inizio + (a - da);
    return arco;
}

bool AUnEstremo(const Ellisse& arco, double corsa)
{
    // Points are compared, not runs, because a run just under a full turn also lies at the start.
    const Punto2D punto = PuntoA(arco, corsa);
    return Coincidono(punto, PuntoA(arco, 0)) || Coincidono(punto, PuntoA(arco, arco.Ampiezza()));
}

bool Interna(const Ellisse& arco, double corsa)
{
    return corsa < arco.Ampiezza() && !AUnEstremo(arco, corsa);
}

bool PiuVicinoAllaFine(const Ellisse& arco, Punto2D punto)
{
    return CalcolaDistanza(punto, PuntoA(arco, arco.Ampiezza())) < CalcolaDistanza(punto, PuntoA(arco, 0));
}

std::vector<double> CorseOrdinate(const Ellisse& arco, std::span<const Punto2D> punti)
{
    std::vector<double> corse;
    for (const Punto2D punto : punti)
        corse.push_back(Corsa(arco, punto));
    std::ranges::sort(corse);
    return corse;
}

} // namespace

std::vector<Ellisse> TagliaArco(const Ellisse& arco, std::span<const Punto2D> tagli, Punto2D presa)
{
    std::vector<double> corse = CorseOrdinate(arco, tagli);
    std::erase_if(corse, [&](double corsa) { return !Interna(arco, corsa); });

    double corsaPresa = Corsa(arco, presa);
    // A pick off the arc counts as its nearer end. Near the far end its run already exceeds every
    // cut.
    if (corsaPresa > arco.Ampiezza() && !PiuVicinoAllaFine(arco, presa))
        corsaPresa = 0;
    // With cuts at 30° and 60° on a 90° arc, a pick at 45° leaves 0–30° and 60–90°.
    const auto dopo = std::ranges::lower_bound(corse, corsaPresa);
    std::vector<Ellisse> parti;
    if (dopo != corse.begin())
        parti.push_back(Parte(arco, 0, dopo[-1]));
    if (dopo != corse.end())
        parti.push_back(Parte(arco, *dopo, arco.Ampiezza()));
    return parti;
}

std::optional<Ellisse> TagliaAnello(const Ellisse& anello, std::span<const Punto2D> tagli, Punto2D presa)
{
    const Ellisse dallaPresa = SpezzaAnello(anello, presa);
    const std::vector<double> corse = CorseOrdinate(dallaPresa, tagli);
    // Two distinct cuts are needed. With runs of 40° and 300° from the pick, 40–300° remains.
    if (corse.empty() || Coincidono(PuntoA(dallaPresa, corse.front()), PuntoA(dallaPresa, corse.back())))
        return std::nullopt;
    return Parte(dallaPresa, corse.front(), corse.back());
}

std::optional<Ellisse> ProlungaArco(const Ellisse& arco, std::span<const Punto2D> incontri, Punto2D presa)
{
    std::vector<double> corse = CorseOrdinate(arco, incontri);
    std::erase_if(corse, [&](double corsa) { return corsa < arco.Ampiezza() || AUnEstremo(arco, corsa); });
    if (corse.empty())
        return std::nullopt;

    const bool allaFine = PiuVicinoAllaFine(arco, presa);
    const Punto2D estremo = PuntoA(arco, allaFine ? arco.Ampiezza() : 0);
    const double meta =
        std::ranges::min(corse, {}, [&](double corsa) { return CalcolaDistanza(estremo, PuntoA(arco, corsa)); });
    // Extending the start goes backwards: run 300° becomes -60°, so a 90° arc grows to 150°.
    return allaFine ? Parte(arco, 0, meta) : Parte(arco, meta - AngoloGiro, arco.Ampiezza());
}

std::vector<Ellisse> SpezzaArco(const Ellisse& arco, Punto2D presa)
{
    const double corsa = Corsa(arco, presa);
    // The centre gives no direction to split at.
    if (arco.Degenere() || Coincidono(presa, arco.Centro) || !Interna(arco, corsa))
        return {};
    return {Parte(arco, 0, corsa), Parte(arco, corsa, arco.Ampiezza())};
}

Ellisse SpezzaAnello(const Ellisse& anello, Punto2D presa)
{
    const double corsa = Corsa(anello, presa);
    return Parte(anello, corsa, corsa + AngoloGiro);
}

} // namespace korvine
