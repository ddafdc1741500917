#include "geometry/Estrusione.h"

namespace korvine {
namespace {

/// Below this the extrusion counts as near the world's z axis, and the x axis is taken square to north instead.
constexpr double SogliaAsse = 1.0 / 64;

double Modulo(Punto3D v)
{
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

Punto3D Unitario(Punto3D v)
{
    return v * (1 / Modulo(v));
}

} // namespace

PianoEstrusione::PianoEstrusione(Punto3D estrusione)
{
    // Nearly every entity lies in the plan: these are the axes that the general way gives it, to the bit.
    if (estrusione == Punto3D{0, 0, 1}) {
        m_x = {1, 0, 0};
        m_y = {0, 1, 0};
        m_z = {0, 0, 1};
        m_mondo = true;
        return;
    }
    const double modulo = Modulo(estrusione);
    m_z = std::isfinite(modulo) && modulo > TolleranzaGeometrica ? estrusione * (1 / modulo) : Punto3D{0, 0, 1};
    const bool quasiVerticale = std::abs(m_z.X) < SogliaAsse && std::abs(m_z.Y) < SogliaAsse;
    m_x = Unitario(ProdottoVettoriale(quasiVerticale ? Punto3D{0, 1, 0} : Punto3D{0, 0, 1}, m_z));
    m_y = Unitario(ProdottoVettoriale(m_z, m_x));
    m_mondo = m_z == Punto3D{0, 0, 1};
}

Punto3D PianoEstrusione::NelMondo(Punto3D punto) const
{
    return m_x * punto.X + m_y * punto.Y + m_z * punto.Z;
}

Punto2D PianoEstrusione::InPianta(Punto2D vettore) const
{
    return m_x.XY() * vettore.X + m_y.XY() * vettore.Y;
}

PianoEstrusione::Direzione PianoEstrusione::DirezioneInPianta(double angolo) const
{
    const Punto2D lungo = InPianta(Versore(angolo));
    const double scalaX = Lunghezza(lungo);
    const double area = ProdottoVettoriale(m_x.XY(), m_y.XY());
    if (scalaX < TolleranzaGeometrica) { // seen edge on: only the other direction shows
        const Punto2D attraverso = InPianta(Perpendicolare(Versore(angolo)));
        return {std::atan2(attraverso.Y, attraverso.X) - AngoloRetto, 0, Lunghezza(attraverso)};
    }
    return {std::atan2(lungo.Y, lungo.X), scalaX, area / scalaX};
}

Ellisse PianoEstrusione::EllisseInPianta(Punto2D centro, Punto2D u, Punto2D v, double inizio, double fine)
{
    // The longest diameter lies where |u cos t + v sin t| is greatest.
    const double spostamento = std::atan2(2 * ProdottoScalare(u, v), ProdottoScalare(u, u) - ProdottoScalare(v, v)) / 2;
    const Punto2D maggiore = u * std::cos(spostamento) + v * std::sin(spostamento);
    const Punto2D minore = v * std::cos(spostamento) - u * std::sin(spostamento);
    const double lunghezza = Lunghezza(maggiore);

    Ellisse ellisse{.Centro = centro,
                    .Asse = maggiore,
                    .Rapporto = lunghezza > TolleranzaGeometrica ? Lunghezza(minore) / lunghezza : 0};
    if (fine - inizio >= AngoloGiro - TolleranzaGeometrica)
        return ellisse;
    // Seen from below the curve runs the other way.
    const bool rovescia = ProdottoVettoriale(maggiore, minore) < 0;
    ellisse.Inizio = NormalizzaAngolo(rovescia ? spostamento - fine : inizio - spostamento);
    ellisse.Fine = NormalizzaAngolo(rovescia ? spostamento - inizio : fine - spostamento);
    return ellisse;
}

} // namespace korvine
