#include "cad/editing/Parallele.h"

#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// A repeated vertex has no direction to be moved across. Two stay of a chain that is all one point.
std::vector<Punto3D> SenzaRipetizioni(std::span<const Punto3D> spezzata)
{
    std::vector<Punto3D> punti;
    std::ranges::unique_copy(spezzata, std::back_inserter(punti), Coincidono, &Punto3D::XY);
    if (punti.size() == 1)
        punti.push_back(spezzata.back());
    return punti;
}

std::vector<Segmento> LatiDi(std::span<const Punto3D> punti)
{
    std::vector<Segmento> lati;
    for (std::size_t i = 1; i < punti.size(); ++i)
        lati.push_back({punti[i - 1].XY(), punti[i].XY()});
    return lati;
}

/// The unit vector to the left; a side of no length counts as pointing east.
Punto2D Normale(const Segmento& lato)
{
    return QuasiZero(lato.Vettore()) ? Punto2D{0, 1} : Perpendicolare(lato.Vettore()) / Lunghezza(lato.Vettore());
}

/// Where a corner goes when both its sides move by one unit; with `lato` when the other doubles back on it.
/// Unlike the meeting of the moved lines, this stays exact for sides that are nearly aligned.
Punto2D Spigolo(const Segmento& lato, const Segmento& altro)
{
    const Punto2D somma = Normale(lato) + Normale(altro);
    return QuasiZero(somma) ? Normale(lato) : somma * 2 / ProdottoScalare(somma, somma);
}

double LunghezzaDi(std::span<const Punto3D> punti)
{
    double lunghezza = 0;
    for (const Segmento& lato : LatiDi(punti))
        lunghezza += Lunghezza(lato.Vettore());
    return lunghezza;
}

/// Whether a ring has more of its length between those two sides than before and after them.
bool CorpoTra(std::span<const Punto3D> anello, std::size_t primo, std::size_t secondo)
{
    const double fuori = LunghezzaDi(anello.first(primo + 1)) + LunghezzaDi(anello.subspan(secondo + 1));
    return fuori > 0 && fuori < LunghezzaDi(anello.subspan(primo + 1, secondo - primo));
}

/// Where a side crosses a later one, the crossing takes the place of the vertices between them. `origine` has the
/// same vertices before they were moved.
std::vector<Punto3D> SenzaAnse(std::span<const Punto3D> punti, std::span<const Punto3D> origine, bool chiusa)
{
    const std::vector<Segmento> lati = LatiDi(punti);
    const IndiceLati indice(lati);

    std::vector<Punto3D> tenuti{punti.front()};
    for (std::size_t i = 0, prossimo = 1; i < lati.size(); i = prossimo++) {
        Segmento lato{tenuti.back().XY(), lati[i].Fine};
        std::vector<std::size_t> vicini;
        indice.Cerca(lato.Ingombro(), [&](std::size_t k) { vicini.push_back(k); });
        std::ranges::sort(vicini);
        for (const std::size_t k : vicini) {
            const auto incrocio = k > prossimo ? IntersecaSegmenti(lato, lati[k]) : std::nullopt;
            if (!incrocio || Coincidono(*incrocio, lato.Inizio) || Coincidono(*incrocio, lato.Fine))
                continue;
            // A ring may start inside its loop: then what lies between the two sides is the figure to keep.
            if (chiusa && CorpoTra(origine, i, k)) {
                std::vector<Punto3D> corpo(punti.begin() + i, punti.begin() + k + 2);
                corpo.front() = corpo.back() = ConQuota(*incrocio, punti[i].Z);
                return SenzaAnse(corpo, origine.subspan(i, corpo.size()), true);
            }
            lato.Fine = *incrocio;
            prossimo = k;
        }
        tenuti.push_back(ConQuota(lato.Fine, punti[i + 1].Z));
    }
    return tenuti;
}

} // namespace

bool ASinistraDi(std::span<const Punto3D> spezzata, Punto2D punto)
{
    const Segmento vicino = std::ranges::min(LatiDi(SenzaRipetizioni(spezzata)), {}, [&](const Segmento& lato) {
        return CalcolaDistanzaPuntoSegmento(punto, lato);
    });
    return ProdottoScalare(punto - vicino.Inizio, Normale(vicino)) > -TolleranzaGeometrica;
}

std::vector<Punto3D> SpezzataParallela(std::span<const Punto3D> spezzata, double distanza)
{
    const std::vector<Punto3D> origine = SenzaRipetizioni(spezzata);
    const std::vector<Segmento> lati = LatiDi(origine);
    std::vector<Punto3D> punti = origine;
    const bool chiusa = Coincidono(punti.front().XY(), punti.back().XY());
    const auto sposta = [&](Punto3D& punto, Punto2D verso) { punto = punto + ConQuota(verso * distanza, 0); };

    sposta(punti.front(), Spigolo(lati.front(), chiusa ? lati.back() : lati.front()));
    for (std::size_t i = 1; i < lati.size(); ++i)
        sposta(punti[i], Spigolo(lati[i - 1], lati[i]));
    sposta(punti.back(), Spigolo(lati.back(), chiusa ? lati.front() : lati.back()));
    return SenzaAnse(punti, origine, chiusa);
}

std::optional<Ellisse> EllisseParallela(Ellisse ellisse, double aumento)
{
    const double semiasse = Lunghezza(ellisse.Asse);
    if (ellisse.Degenere() || aumento == 0 || std::min(semiasse, semiasse * ellisse.Rapporto) + aumento <= 0)
        return std::nullopt;
    ellisse.Asse = ellisse.Asse * ((semiasse + aumento) / semiasse);
    return ellisse;
}

} // namespace korvine
