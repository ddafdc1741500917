#include "geometry/Ellisse.h"

#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// The distance from the curve along the ray from the centre; nothing when that ray misses the arc.
std::optional<double> ScartoRadiale(Punto2D punto, const Ellisse& ellisse)
{
    if (ellisse.Degenere())
        return std::nullopt;
    const double parametro = CalcolaParametroEllisse(ellisse, punto);
    if (!ellisse.ContieneParametro(parametro))
        return std::nullopt;
    return CalcolaDistanza(punto - ellisse.Centro, ellisse.DaCanonico(Versore(parametro)));
}

} // namespace

double Ellisse::Ampiezza() const
{
    // A whole turn that was written with few decimals, or shifted, may exceed 2π by a hair.
    const double ampiezza = Fine - Inizio >= AngoloGiro ? AngoloGiro : NormalizzaAngolo(Fine - Inizio);
    return QuasiZero(ampiezza) ? AngoloGiro : ampiezza;
}

bool Ellisse::ContieneParametro(double parametro) const
{
    return NormalizzaAngolo(parametro - Inizio + TolleranzaGeometrica) <= Ampiezza() + 2 * TolleranzaGeometrica;
}

bool Ellisse::Degenere() const
{
    return !Finito(Centro + AsseMinore()) || !Finito({Inizio, Fine}) || QuasiZero(Asse) || QuasiZero(AsseMinore());
}

Punto2D Ellisse::VersoCanonico(Punto2D vettore) const
{
    return Punto2D{ProdottoScalare(Asse, vettore), ProdottoVettoriale(Asse, vettore) / Rapporto} /
           ProdottoScalare(Asse, Asse);
}

Punto2D CalcolaPuntoEllisse(const Ellisse& ellisse, double parametro)
{
    return ellisse.Centro + ellisse.DaCanonico(Versore(parametro));
}

Rettangolo CalcolaIngombroEllisse(const Ellisse& ellisse)
{
    auto ingombro = Rettangolo::DaAngoli(CalcolaPuntoEllisse(ellisse, ellisse.Inizio),
                                         CalcolaPuntoEllisse(ellisse, ellisse.Inizio + ellisse.Ampiezza()));
    const double est = std::atan2(ellisse.AsseMinore().X, ellisse.Asse.X);
    const double nord = std::atan2(ellisse.AsseMinore().Y, ellisse.Asse.Y);
    for (const double estremo : {est, nord, est + PiGreco, nord + PiGreco})
        if (ellisse.ContieneParametro(estremo))
            ingombro.Includi(CalcolaPuntoEllisse(ellisse, estremo));
    return ingombro;
}

double AngoloPolareDaParametro(double parametro, double rapporto)
{
    return NormalizzaAngolo(std::atan2(std::sin(parametro), std::cos(parametro) / rapporto));
}

double ParametroDaAngoloPolare(double angolo, double rapporto)
{
    return NormalizzaAngolo(std::atan2(std::sin(angolo), rapporto * std::cos(angolo)));
}

double CalcolaParametroEllisse(const Ellisse& ellisse, Punto2D punto)
{
    const Punto2D canonico = ellisse.VersoCanonico(punto - ellisse.Centro);
    return NormalizzaAngolo(std::atan2(canonico.Y, canonico.X));
}

bool VerificaAngoloArcoEllisse(Punto2D punto, const Ellisse& ellisse, double tolleranza)
{
    const auto scarto = ScartoRadiale(punto, ellisse);
    return scarto && *scarto < tolleranza;
}

double DistanzaPuntoArcoEllisse(Punto2D punto, const Ellisse& ellisse)
{
    if (const auto scarto = ScartoRadiale(punto, ellisse))
        return *scarto;
    return std::min(CalcolaDistanza(punto, CalcolaPuntoEllisse(ellisse, ellisse.Inizio)),
                    CalcolaDistanza(punto, CalcolaPuntoEllisse(ellisse, ellisse.Fine)));
}

DuePunti IntersecaLineaEllisse(const Retta& retta, const Ellisse& ellisse)
{
    if (ellisse.Degenere() || QuasiZero(retta.Direzione))
        return {};
    const Punto2D direzione = ellisse.VersoCanonico(retta.Direzione);
    const Retta canonica{ellisse.VersoCanonico(retta.Origine - ellisse.Centro), direzione / Lunghezza(direzione)};
    DuePunti punti;
    for (const Punto2D canonico : IntersecaRettaCerchio(canonica, {.Centro = {}, .Raggio = 1})) {
        const Punto2D punto = ellisse.Centro + ellisse.DaCanonico(canonico);
        if (ellisse.ContieneParametro(std::atan2(canonico.Y, canonico.X)) && (punti.empty() || punti[0] != punto))
            punti.Aggiungi(punto);
    }
    return punti;
}

DuePunti IntersecaLineaEllisse(const Segmento& segmento, const Ellisse& ellisse)
{
    const DuePunti punti = IntersecaLineaEllisse(segmento.Sostegno(), ellisse);
    return punti.Filtrati([&](Punto2D punto) { return segmento.Abbraccia(punto); });
}

std::optional<Ellisse> NormalizzaEllisse(const Ellisse& ellisse)
{
    if (ellisse.Rapporto <= 1 || ellisse.Degenere())
        return std::nullopt;
    Ellisse normale{ellisse.Centro, ellisse.AsseMinore(), 1 / ellisse.Rapporto};
    if (!QuasiZero(ellisse.Ampiezza() - AngoloGiro)) {
        normale.Inizio = NormalizzaAngolo(ellisse.Inizio - AngoloRetto);
        normale.Fine = NormalizzaAngolo(ellisse.Fine - AngoloRetto);
    }
    return normale;
}

double PassoCurva(int precisione)
{
    return (101 - std::clamp(precisione, 0, 100)) * PiGreco / 200;
}

std::vector<Punto2D> ApprossimaArcoEllisse(const Ellisse& ellisse, int precisione)
{
    std::vector<Punto2D> punti;
    PercorriArcoEllisse(ellisse, PassoCurva(precisione), [&](Punto2D punto) { punti.push_back(punto); });
    return punti;
}

double CalcolaLunghezzaArcoEllisse(const Ellisse& ellisse, int precisione)
{
    double lunghezza = 0;
    Punto2D precedente = CalcolaPuntoEllisse(ellisse, ellisse.Inizio);
    PercorriArcoEllisse(ellisse, PassoCurva(precisione), [&](Punto2D punto) {
        lunghezza += CalcolaDistanza(precedente, punto);
        precedente = punto;
    });
    return lunghezza;
}

std::optional<Punto2D> TrovaPuntoADistanza(std::span<const Punto2D> punti, double distanza)
{
    if (distanza < 0)
        return std::nullopt;
    double percorso = 0;
    for (std::size_t i = 1; i < punti.size(); ++i) {
        const double tratto = CalcolaDistanza(punti[i - 1], punti[i]);
        if (percorso + tratto > distanza)
            return punti[i - 1] + (punti[i] - punti[i - 1]) * ((distanza - percorso) / tratto);
        percorso += tratto;
    }
    return std::nullopt;
}

} // namespace korvine
