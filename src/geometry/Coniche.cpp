// Every conic of the pencil that two ellipses span passes through their common points, and up to three of those conics
// are pairs of lines. Cutting one ellipse with these lines gives the points; Newton's method then sharpens them.
#include "geometry/Coniche.h"

#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

constexpr double Trascurabile = TolleranzaGeometrica / 100;

// Fractions of a semi-axis.
constexpr double TolleranzaCandidati = 0.001;
constexpr double TolleranzaArchi = 0.002;

/// A·x² + 2B·xy + C·y² + 2D·x + 2E·y + F = 0.
struct Conica {
    double A, B, C, D, E, F;

    /// The member of the pencil that this conic spans with the unit circle.
    Conica ConCerchioUnitario(double peso) const { return {A + peso, B, C + peso, D, E, F - peso}; }
    Conica Divisa(double k) const { return {A / k, B / k, C / k, D / k, E / k, F / k}; }
    double Norma() const { return std::sqrt(A * A + B * B + C * C + D * D + E * E + F * F); }
    double Determinante() const { return A * C * F + 2 * B * D * E - A * E * E - C * D * D - B * B * F; }
};

/// The equation of `ellisse` in the frame where `riferimento` is the unit circle.
Conica ConicaDaEllisse(const Ellisse& ellisse, const Ellisse& riferimento)
{
    const Punto2D u = ellisse.VersoCanonico(riferimento.Asse);
    const Punto2D v = ellisse.VersoCanonico(riferimento.AsseMinore());
    const Punto2D o = ellisse.VersoCanonico(riferimento.Centro - ellisse.Centro);
    return {ProdottoScalare(u, u), ProdottoScalare(u, v), ProdottoScalare(v, v),
            ProdottoScalare(u, o), ProdottoScalare(v, o), ProdottoScalare(o, o) - 1};
}

/// Calls `visita` with each real root of x³ + 3p·x + 2q = 0.
void RisolviCubica(double p, double q, auto visita)
{
    const double discriminante = q * q + p * p * p;
    if (discriminante >= 0) {
        const double u = std::cbrt(-q - std::copysign(std::sqrt(discriminante), q));
        visita(u == 0 ? 0 : u - p / u);
        return;
    }
    const double angolo = std::acos(std::clamp(-q / std::sqrt(-p * p * p), -1.0, 1.0));
    for (const double giro : {0.0, -AngoloGiro, AngoloGiro})
        visita(2 * std::sqrt(-p) * std::cos((angolo + giro) / 3));
}

/// The points p with normale·p + termine = 0.
Retta RettaDaEquazione(Punto2D normale, double termine)
{
    const double modulo = Lunghezza(normale);
    return {normale / modulo * (-termine / modulo), Perpendicolare(normale) / modulo};
}

/// Calls `visita` with each real line of a degenerate conic.
void ScomponiInRette(const Conica& conica, auto visita)
{
    const Punto2D lineare{conica.D, conica.E};
    const double media = (conica.A + conica.C) / 2;
    const double scarto = std::hypot((conica.A - conica.C) / 2, conica.B);
    if (std::abs(media) + scarto < Trascurabile) {
        visita(RettaDaEquazione(lineare, conica.F / 2));
        return;
    }
    // Along its own axes, the one of the larger coefficient first, the conic is a·x² + c·y² + 2d·x + 2e·y + F = 0 ...
    const Punto2D asse = Versore(std::atan2(2 * conica.B, conica.A - conica.C) / 2 + (media < 0 ? AngoloRetto : 0));
    const double a = media + (media < 0 ? -scarto : scarto);
    const double c = 2 * media - a;
    const double d = ProdottoScalare(asse, lineare);
    const double e = ProdottoVettoriale(asse, lineare);
    // ... and, being degenerate, (a·x + d)² = (m·y + n)², whether its lines cross or are parallel.
    const double mQuadro = -a * c;
    const double nQuadro = d * d - a * conica.F;
    if (std::min(mQuadro, nQuadro) < -TolleranzaGeometrica * (a * a + d * d))
        return;
    const double m = std::sqrt(std::max(mQuadro, 0.0));
    const double n = std::copysign(std::sqrt(std::max(nQuadro, 0.0)), -a * e);
    for (const double segno : {1, -1})
        visita(RettaDaEquazione(asse * a + Perpendicolare(asse) * (segno * m), d + segno * n));
}

/// The point of `a` next to the parameter where it crosses `b`; that of the parameter itself if the steps do not
/// settle.
Punto2D AffinaIntersezione(const Ellisse& a, const Ellisse& b, double parametro)
{
    double t = parametro;
    for (int passi = 0; passi < 30; ++passi) {
        const Punto2D punto = b.VersoCanonico(CalcolaPuntoEllisse(a, t) - b.Centro);
        const Punto2D velocita = b.VersoCanonico(a.DaCanonico(Perpendicolare(Versore(t))));
        const double passo = (ProdottoScalare(punto, punto) - 1) / (2 * ProdottoScalare(punto, velocita));
        t -= passo;
        if (std::abs(passo) < Trascurabile)
            return CalcolaPuntoEllisse(a, t);
    }
    return CalcolaPuntoEllisse(a, parametro);
}

/// The points of the whole ellipse `a` that also lie on the whole ellipse `b`, most of them several times.
PuntiEllissi IntersecaConiche(const Ellisse& a, const Ellisse& b)
{
    // This member of the pencil leaves the cubic without its square term, and vanishes when the ellipses are the same.
    const Conica seconda = ConicaDaEllisse(b, a);
    const Conica centrale = seconda.ConCerchioUnitario((seconda.F - seconda.A - seconda.C) / 3);
    if (centrale.Norma() < Trascurabile)
        return {};
    const Conica q = centrale.Divisa(centrale.Norma());
    const double minori = q.A * q.C - q.B * q.B - (q.A * q.F - q.D * q.D) - (q.C * q.F - q.E * q.E);

    PuntiEllissi candidati;
    RisolviCubica(minori / 3, -q.Determinante() / 2, [&](double peso) {
        ScomponiInRette(q.ConCerchioUnitario(peso), [&](const Retta& retta) {
            for (const Punto2D punto : IntersecaRettaCerchio(retta, {.Centro = {}, .Raggio = 1}))
                candidati.Aggiungi(AffinaIntersezione(a, b, std::atan2(punto.Y, punto.X)));
        });
    });
    return candidati.Filtrati([&](Punto2D punto) {
        return std::abs(Lunghezza(b.VersoCanonico(punto - b.Centro)) - 1) < TolleranzaCandidati;
    });
}

} // namespace

PuntiEllissi IntersecaEllissi(const Ellisse& a, const Ellisse& b)
{
    if (a.Degenere() || b.Degenere())
        return {};
    Ellisse prima = a;
    Ellisse seconda = b;
    prima.Centro = {};
    seconda.Centro = b.Centro - a.Centro;
    const double scala = Lunghezza(a.Asse);

    PuntiEllissi risultati;
    for (const PuntiEllissi& candidati : {IntersecaConiche(prima, seconda), IntersecaConiche(seconda, prima)}) {
        for (const Punto2D locale : candidati) {
            const Punto2D punto = a.Centro + locale;
            const auto vicino = [&](Punto2D altro) {
                return CalcolaDistanza(altro, punto) < TolleranzaCandidati * scala;
            };
            if (std::ranges::none_of(risultati, vicino) &&
                VerificaAngoloArcoEllisse(locale, prima, TolleranzaArchi * scala) &&
                VerificaAngoloArcoEllisse(locale, seconda, TolleranzaArchi * scala))
                risultati.Aggiungi(punto);
        }
    }
    return risultati;
}

} // namespace korvine
