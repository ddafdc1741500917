#include "cad/editing/Parallele.h"

#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"
#include "geometry/Sovrapposizione.h"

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

/// How far out a sharp corner may reach, in distances.
constexpr double LimiteSpigolo = 4;

/// Whether the second side runs straight back along the first, as a spur of a field's edge does at its tip.
bool Tornante(const Segmento& prima, const Segmento& dopo)
{
    return QuasiZero(Normale(prima) + Normale(dopo)) && ProdottoScalare(prima.Vettore(), dopo.Vettore()) < 0;
}

/// Whether the corner turns away from the side that the copy goes to, so that the moved sides meet beyond their ends.
/// The tip of a spur does so on both sides: a copy goes round it, whichever side it lies on.
bool Esterno(const Segmento& prima, const Segmento& dopo, double distanza)
{
    return Tornante(prima, dopo) || ProdottoVettoriale(prima.Vettore(), dopo.Vettore()) * distanza < 0;
}

/// Where a corner goes when both sides move by `distanza`. Outside it, the meeting of the moved sides or, where the
/// corner is so sharp that it would reach farther out than `LimiteSpigolo` times the distance, two points that cut
/// it off square to its middle line at that reach, so that a needle of a corner never runs far outside the drawing.
/// Inside it, the ends of both moved sides.
std::vector<Punto2D> PuntiSpigolo(Punto2D vertice, const Segmento& prima, const Segmento& dopo, double distanza)
{
    const Punto2D spostamento = Spigolo(prima, dopo) * distanza;
    const bool esterno = Esterno(prima, dopo, distanza);
    const double portata = LimiteSpigolo * std::abs(distanza);
    if (!esterno) {
        // Each moved side keeps its whole length, and where they cross is found once the copy is trimmed: the
        // meeting of their lines would cut short a side that runs on beside an arc that curves away from it.
        const Punto2D uno = Normale(prima) * distanza, due = Normale(dopo) * distanza;
        if (Coincidono(uno, due))
            return {vertice + spostamento};
        return {vertice + uno, vertice + due};
    }
    const auto unitario = [](Punto2D vettore) { return vettore / Lunghezza(vettore); };
    // The tip of a spur is cut off square across the spur, as the sharpest corner that is not one is.
    const bool tornante = Tornante(prima, dopo);
    if (!tornante && Lunghezza(spostamento) <= portata)
        return {vertice + spostamento};
    const Punto2D verso = tornante ? unitario(prima.Vettore()) : unitario(spostamento);
    const auto sulTaglio = [&](Punto2D normale, Punto2D direzione) {
        const Punto2D piede = normale * distanza;
        return vertice + piede +
               direzione * ((portata - ProdottoScalare(piede, verso)) / ProdottoScalare(direzione, verso));
    };
    return {sulTaglio(Normale(prima), unitario(prima.Vettore())), sulTaglio(Normale(dopo), -unitario(dopo.Vettore()))};
}

/// Where along `lato` (from 0 to 1) a point comes nearer to `altro` than `minima`: one stretch or none, since the
/// distance to a segment rises on both sides of its least value.
std::optional<std::pair<double, double>> TrattoVicino(const Segmento& lato, const Segmento& altro, double minima)
{
    const auto scarto = [&](double t) {
        return CalcolaDistanzaPuntoSegmento(lato.Inizio + lato.Vettore() * t, altro) - minima;
    };
    double da = 0, a = 1;
    for (int passo = 0; passo < 100; ++passo) {
        const double primo = da + (a - da) / 3, secondo = a - (a - da) / 3;
        if (scarto(primo) < scarto(secondo))
            a = secondo;
        else
            da = primo;
    }
    const double minimo = (da + a) / 2;
    if (scarto(minimo) >= 0)
        return std::nullopt;
    const auto bordo = [&](double fuori, double dentro) {
        if (scarto(fuori) < 0)
            return fuori;
        for (int passo = 0; passo < 60; ++passo) {
            const double medio = (fuori + dentro) / 2;
            (scarto(medio) < 0 ? dentro : fuori) = medio;
        }
        return fuori;
    };
    return std::pair{bordo(0, minimo), bordo(1, minimo)};
}

/// The source's chords moved: the vertices, and for each side the chord that it moved from; none for a side that
/// cuts off a sharp corner or joins the ends of two moved chords.
struct CatenaMossa {
    std::vector<Punto3D> Punti;
    std::vector<std::optional<std::size_t>> Corda;
};

/// The stretches of each moved side that keep the distance from every chord of the source but its own, in order.
std::vector<std::vector<std::pair<double, double>>> TrattiTenuti(const CatenaMossa& catena,
                                                                 std::span<const Segmento> lati,
                                                                 std::span<const Segmento> fonte,
                                                                 const IndiceLati& indiceFonte, double distanza)
{
    // Within a hundred-millionth of a metre: a vertex where two moved sides meet lies at the distance of both.
    const double minima = distanza - 1e-8;
    std::vector<std::vector<std::pair<double, double>>> tenuti(lati.size());
    for (std::size_t i = 0; i < lati.size(); ++i) {
        const std::optional<std::size_t> corda = catena.Corda[i];
        std::vector<std::pair<double, double>> vicini;
        indiceFonte.Cerca(lati[i].Ingombro().Allargato(distanza), [&](std::size_t k) {
            if (const auto tratto = k != corda ? TrattoVicino(lati[i], fonte[k], minima) : std::nullopt)
                vicini.push_back(*tratto);
        });
        std::ranges::sort(vicini);
        double da = 0;
        for (const auto& [inizio, fine] : vicini) {
            if (inizio > da)
                tenuti[i].emplace_back(da, inizio);
            da = std::max(da, fine);
        }
        if (da < 1)
            tenuti[i].emplace_back(da, 1);
    }
    return tenuti;
}

/// Twice the signed area of a ring, positive when it runs counter-clockwise.
double AreaConSegno(std::span<const Segmento> anello)
{
    double area = 0;
    for (const Segmento& lato : anello)
        area += ProdottoVettoriale(lato.Inizio, lato.Fine);
    return area;
}

/// A kept stretch of the moved chain: its points, and for each of its sides the moved side that it lies on.
struct Pezzo {
    std::vector<Punto3D> Punti;
    std::vector<std::size_t> Lati;
};

/// Where two kept stretches meet, as the last points of one and the first points of the other that they leave out.
struct Incontro {
    Punto2D Punto;
    std::size_t FinePrima, InizioDopo;
};

/// Where two kept stretches meet: where the line of one of the last sides of the first crosses the line of one of the
/// first sides of the other, within a corner's reach of both, when what bridges them keeps the distance too. Past a
/// loop two sides that cross are cut each a little short of their crossing; past a run of an arc's short chords,
/// whose moved sides fell behind their chords, a moved side or two may be left over on either side of the corner.
std::optional<Incontro> Incontra(const Pezzo& prima, const Pezzo& dopo, const CatenaMossa& catena,
                                 std::span<const Segmento> fonte, const IndiceLati& indiceFonte, double distanza)
{
    constexpr std::size_t Avanzi = 8;
    const double portata = LimiteSpigolo * distanza;
    const auto tiene = [&](const Segmento& ponte, std::optional<std::size_t> corda) {
        bool tiene = true;
        indiceFonte.Cerca(ponte.Ingombro().Allargato(distanza), [&](std::size_t k) {
            // Looser than the trimming, whose cuts end the bridges.
            tiene = tiene && (k == corda || !TrattoVicino(ponte, fonte[k], distanza - 2e-8));
        });
        return tiene;
    };
    const std::size_t latiPrima = prima.Lati.size(), latiDopo = dopo.Lati.size();
    for (std::size_t avanzi = 0; avanzi < 2 * Avanzi; ++avanzi)
        for (std::size_t indietro = 0; indietro <= std::min(avanzi, latiPrima - 1); ++indietro) {
            const std::size_t avanti = avanzi - indietro;
            if (avanti >= latiDopo)
                continue;
            const std::size_t a = latiPrima - 1 - indietro, b = avanti;
            if (&prima == &dopo && a <= b)
                continue;
            const Segmento uno{prima.Punti[a].XY(), prima.Punti[a + 1].XY()};
            const Segmento due{dopo.Punti[b].XY(), dopo.Punti[b + 1].XY()};
            if (prima.Lati[a] == dopo.Lati[b] || QuasiZero(uno.Vettore()) || QuasiZero(due.Vettore()))
                continue;
            const std::optional<Punto2D> punto = IntersecaRette(uno.Sostegno(), due.Sostegno());
            if (!punto || ProdottoScalare(*punto - uno.Inizio, uno.Vettore()) < 0 ||
                ProdottoScalare(*punto - due.Fine, due.Vettore()) > 0 || CalcolaDistanza(*punto, uno.Fine) > portata ||
                CalcolaDistanza(*punto, due.Inizio) > portata)
                continue;
            if (tiene({uno.Inizio, *punto}, catena.Corda[prima.Lati[a]]) &&
                tiene({*punto, due.Fine}, catena.Corda[dopo.Lati[b]]))
                return Incontro{*punto, a, b};
        }
    return std::nullopt;
}

/// The moved chain without what comes nearer the source than the distance: the loops that a sharp corner or a tight
/// arc makes turn back across the source's own band, and so do the ends of an open chain. What is left runs on where
/// its stretches meet; a ring may fall apart into several pieces.
std::vector<std::vector<Punto3D>> SenzaAnse(const CatenaMossa& catena, std::span<const Punto3D> origine,
                                            double distanza, bool chiusa, bool aSinistra)
{
    const std::vector<Punto3D>& punti = catena.Punti;
    const std::vector<Segmento> lati = LatiDi(punti), fonte = LatiDi(origine);
    const IndiceLati indiceFonte(fonte);
    const auto tenuti = TrattiTenuti(catena, lati, fonte, indiceFonte, distanza);
    const auto punto = [&](std::size_t lato, double t, double quota) {
        return ConQuota(lati[lato].Inizio + lati[lato].Vettore() * t, quota);
    };

    std::vector<Pezzo> pezzi;
    bool aperto = false; // whether the last piece runs on into the next side
    for (std::size_t i = 0; i < lati.size(); ++i)
        for (const auto& [da, a] : tenuti[i]) {
            if (da > 0 || !aperto)
                pezzi.push_back({{da > 0 ? punto(i, da, punti[i].Z) : punti[i]}});
            aperto = a == 1;
            pezzi.back().Punti.push_back(aperto ? punti[i + 1] : punto(i, a, punti[i + 1].Z));
            pezzi.back().Lati.push_back(i);
        }
    // A ring's copy stays inside it or outside it: past the tip of a corner narrower than the distance, a moved side
    // can keep its distance and still lie across the ring.
    if (chiusa) {
        const bool dentro = (AreaConSegno(fonte) > 0) == aSinistra;
        std::erase_if(pezzi, [&](const Pezzo& pezzo) {
            const std::size_t medio = pezzo.Lati.size() / 2;
            const Punto2D prova = (pezzo.Punti[medio].XY() + pezzo.Punti[medio + 1].XY()) / 2;
            int giri = 0;
            for (const Segmento& lato : fonte)
                giri += PassaggioAEst(lato, prova);
            return (giri != 0) != dentro;
        });
        aperto = aperto && !pezzi.empty() && pezzi.back().Punti.back() == punti.back();
    }
    // Joins `dopo` to the end of `prima`, through the point where they meet; `dopo` may be `prima` itself, a ring.
    const auto unisci = [&](Pezzo& prima, Pezzo& dopo) {
        const std::optional<Incontro> incontro = Incontra(prima, dopo, catena, fonte, indiceFonte, distanza);
        if (!incontro)
            return false;
        const Punto3D punto = ConQuota(incontro->Punto, prima.Punti[incontro->FinePrima + 1].Z);
        if (&prima == &dopo) {
            prima.Punti.resize(incontro->FinePrima + 2);
            prima.Lati.resize(incontro->FinePrima + 1);
            prima.Punti.erase(prima.Punti.begin(), prima.Punti.begin() + incontro->InizioDopo);
            prima.Lati.erase(prima.Lati.begin(), prima.Lati.begin() + incontro->InizioDopo);
            prima.Punti.front() = prima.Punti.back() = punto;
            return true;
        }
        prima.Punti.resize(incontro->FinePrima + 1);
        prima.Lati.resize(incontro->FinePrima + 1);
        prima.Punti.push_back(punto);
        prima.Punti.insert(prima.Punti.end(), dopo.Punti.begin() + incontro->InizioDopo + 1, dopo.Punti.end());
        prima.Lati.insert(prima.Lati.end(), dopo.Lati.begin() + incontro->InizioDopo, dopo.Lati.end());
        return true;
    };
    const auto accoda = [](Pezzo& prima, const Pezzo& dopo) {
        prima.Punti.insert(prima.Punti.end(), dopo.Punti.begin() + 1, dopo.Punti.end());
        prima.Lati.insert(prima.Lati.end(), dopo.Lati.begin(), dopo.Lati.end());
    };

    std::vector<Pezzo> uniti;
    for (Pezzo& pezzo : pezzi)
        if (uniti.empty() || !unisci(uniti.back(), pezzo))
            uniti.push_back(std::move(pezzo));
    if (chiusa && !uniti.empty()) {
        // A ring whose start lies on a kept stretch goes on across it; one that starts in a dropped loop closes
        // where its last stretch meets its first.
        const bool diSeguito = aperto && uniti.front().Punti.front() == punti.front();
        if (uniti.size() > 1 && diSeguito) {
            accoda(uniti.back(), uniti.front());
            uniti.erase(uniti.begin());
        } else if (uniti.size() > 1 && unisci(uniti.back(), uniti.front())) {
            uniti.erase(uniti.begin());
        }
        for (Pezzo& pezzo : uniti)
            if (pezzo.Punti.front() != pezzo.Punti.back())
                unisci(pezzo, pezzo);
    }

    std::vector<std::vector<Punto3D>> copie;
    for (Pezzo& pezzo : uniti)
        if (pezzo.Punti.size() > 1)
            copie.push_back(std::move(pezzo.Punti));
    return copie;
}

/// Whether two sides of a copy that do not follow each other cross: stretches of two pieces joined as one.
bool SiIncrocia(std::span<const Punto3D> copia)
{
    const std::vector<Segmento> lati = LatiDi(copia);
    const IndiceLati indice(lati);
    const bool anello = lati.size() > 2 && Coincidono(copia.front().XY(), copia.back().XY());
    bool incrocia = false;
    for (std::size_t i = 0; i < lati.size() && !incrocia; ++i)
        indice.Cerca(lati[i].Ingombro(), [&](std::size_t k) {
            const bool seguito = k <= i + 1 || (anello && i == 0 && k + 1 == lati.size());
            incrocia = incrocia || (!seguito && !QuasiZero(lati[i].Vettore()) && !QuasiZero(lati[k].Vettore()) &&
                                    IntersecaSegmenti(lati[i], lati[k]).has_value());
        });
    return incrocia;
}

/// Whether a ring's sides cross one another, each through the other's inside: sides that meet at a vertex or run along
/// each other, as a spur's way out and back does, cross nothing.
bool SiAttraversa(std::span<const Punto3D> anello)
{
    const std::vector<Segmento> lati = LatiDi(anello);
    const IndiceLati indice(lati);
    const auto lato = [](const Segmento& sostegno, Punto2D punto) {
        const double lunghezza = Lunghezza(sostegno.Vettore());
        const double scarto = ProdottoVettoriale(sostegno.Vettore(), punto - sostegno.Inizio) / lunghezza;
        return scarto > TolleranzaGeometrica ? 1 : scarto < -TolleranzaGeometrica ? -1 : 0;
    };
    bool attraversa = false;
    for (std::size_t i = 0; i < lati.size() && !attraversa; ++i)
        indice.Cerca(lati[i].Ingombro(), [&](std::size_t k) {
            const Segmento& a = lati[i];
            const Segmento& b = lati[k];
            if (attraversa || k <= i || QuasiZero(a.Vettore()) || QuasiZero(b.Vettore()))
                return;
            attraversa = lato(a, b.Inizio) * lato(a, b.Fine) < 0 && lato(b, a.Inizio) * lato(b, a.Fine) < 0;
        });
    return attraversa;
}

/// The regions that a ring moved by `distanza` encloses, by the edges of their outer rings and of their islands, each
/// ring counter-clockwise when `verso` is 1: the moved sides, with sharp corners cut off as `PuntiSpigolo` does and
/// each inner corner gone round by way of its vertex, laid over themselves so that only what the copy's side of every
/// moved side holds is left. Past a neck narrower than twice the distance the moved sides of its banks cross, and what
/// lies between them turns the other way: each part keeps a ring of its own, and a bay that the copy closes across
/// keeps one as an island. The way there and back along an open chain is gone round by way of the chain's ends, which
/// its copy does not go round.
std::vector<CPolig> BordiRacchiusi(std::span<const Punto3D> anello, double distanza, int verso,
                                   bool andataRitorno = false)
{
    const std::vector<Segmento> lati = LatiDi(anello);
    CPolig traccia;
    for (std::size_t i = 0; i < lati.size(); ++i) {
        const Segmento& prima = lati[(i + lati.size() - 1) % lati.size()];
        const Segmento& dopo = lati[i];
        const Punto2D vertice = dopo.Inizio;
        const Punto2D uno = Normale(prima) * distanza, due = Normale(dopo) * distanza;
        const auto aggiungi = [&](std::initializer_list<Punto2D> punti) {
            for (const Punto2D punto : punti)
                traccia.AggiungiVertice(ConQuota(punto, 0));
        };
        if (andataRitorno && (i == 0 || i == lati.size() / 2)) {
            aggiungi({vertice + uno, vertice, vertice + due});
            continue;
        }
        if (Esterno(prima, dopo, distanza) || Coincidono(uno, due)) {
            for (const Punto2D punto : PuntiSpigolo(vertice, prima, dopo, distanza))
                aggiungi({punto});
            continue;
        }
        // Where the moved sides cross within the nearer half of each, the loop that they close round the vertex
        // turns the other way and drops out: they are joined where they cross, which spares the overlay a spoke to
        // each vertex of a long curve.
        const Punto2D incrocio = vertice + Spigolo(prima, dopo) * distanza;
        const double indietro = ProdottoScalare(vertice + uno - incrocio, prima.Vettore()) / Lunghezza(prima.Vettore());
        const double avanti = ProdottoScalare(incrocio - vertice - due, dopo.Vettore()) / Lunghezza(dopo.Vettore());
        if (!QuasiZero(Normale(prima) + Normale(dopo)) && indietro >= 0 && avanti >= 0 &&
            indietro <= Lunghezza(prima.Vettore()) / 2 && avanti <= Lunghezza(dopo.Vettore()) / 2)
            aggiungi({incrocio});
        else
            aggiungi({vertice + uno, vertice, vertice + due});
    }
    Sovrapposizione sovrapposizione;
    sovrapposizione.Aggiungi(traccia, 0, verso);
    std::vector<CPolig> bordi;
    for (CPolig& regione : sovrapposizione.Regioni([](const Sovrapposizione::Giri& giri) { return giri[0] > 0; })) {
        for (CPolig& isola : regione.Isole)
            bordi.push_back(std::move(isola));
        bordi.push_back(CPolig{.Vertici = std::move(regione.Vertici)});
    }
    std::erase_if(bordi, [](CPolig& bordo) { return bordo.Normalizza() >= StatoAnello::PochiVertici; });
    return bordi;
}

/// Gives a point the height of the source's vertex nearest to it: on a level source, its one height.
auto QuoteDi(std::span<const Punto3D> fonte)
{
    const bool piana = std::ranges::all_of(fonte, [&](const Punto3D& vertice) { return vertice.Z == fonte[0].Z; });
    return [fonte, piana](Punto2D punto) {
        if (piana)
            return ConQuota(punto, fonte[0].Z);
        return ConQuota(punto, std::ranges::min(fonte, {}, [&](const Punto3D& vertice) {
                                   return CalcolaDistanza(vertice.XY(), punto);
                               }).Z);
    };
}

/// A ring's copies: the bounds of what the moved ring encloses, each running as the source does and starting nearest
/// its start.
std::vector<std::vector<Punto3D>> AnelliRacchiusi(std::span<const Punto3D> anello, double distanza)
{
    const bool antiorario = AreaConSegno(LatiDi(anello)) > 0;
    const auto conQuota = QuoteDi(anello);
    std::vector<std::vector<Punto3D>> copie;
    for (CPolig& bordo : BordiRacchiusi(anello, distanza, antiorario ? 1 : -1)) {
        if (bordo.VerificaOrario() == antiorario)
            bordo.InvertiVerso();
        const auto primo = std::ranges::min_element(bordo.Vertici, {}, [&](const RPVertex& vertice) {
            return CalcolaDistanza(vertice.XY(), anello.front().XY());
        });
        bordo.RuotaInizio(static_cast<std::size_t>(primo - bordo.Vertici.begin()));
        std::vector<Punto3D>& copia = copie.emplace_back();
        for (const RPVertex& vertice : bordo.Vertici)
            copia.push_back(conQuota(vertice.XY()));
    }
    return copie;
}

/// Whether a chord runs back along the line of another.
bool Sovrapposti(const Segmento& uno, const Segmento& altro)
{
    return Tornante(uno, altro) &&
           std::abs(ProdottoVettoriale(uno.Vettore(), altro.Inizio - uno.Inizio)) < 1e-9 * Lunghezza(uno.Vettore());
}

/// Of a spur whose chords `fuori` and `dentro` run out and back, the turn from the chain into it at its root: positive
/// when it turns left. None where the chain is all spur, or runs on straight into it.
double SvoltaDiRadice(std::span<const Segmento> catena, std::size_t fuori, std::size_t dentro)
{
    while (fuori > 0 && dentro + 1 < catena.size() && Coincidono(catena[fuori - 1].Inizio, catena[dentro + 1].Fine) &&
           Coincidono(catena[fuori - 1].Fine, catena[dentro + 1].Inizio)) {
        --fuori;
        ++dentro;
    }
    if (fuori > 0)
        return ProdottoVettoriale(catena[fuori - 1].Vettore(), catena[fuori].Vettore());
    if (dentro + 1 < catena.size())
        return ProdottoVettoriale(catena[dentro].Vettore(), catena[dentro + 1].Vettore());
    return 0;
}

/// An open chain's copies: the chain and its way back make a ring whose copy goes round both sides and across both
/// ends; of it, what lies on the copy's side and keeps the distance from the whole chain, its ends too, is kept, as the
/// pieces that it parts into. A piece that a narrow passage cuts off on all sides is a ring. They run as the chain
/// does, in the order of their starts along it.
std::vector<std::vector<Punto3D>> PezziRacchiusi(std::span<const Punto3D> catena, double distanza)
{
    std::vector<Punto3D> andataRitorno(catena.begin(), catena.end());
    andataRitorno.insert(andataRitorno.end(), catena.rbegin() + 1, catena.rend());
    const std::vector<Segmento> fonte = LatiDi(catena);
    const IndiceLati indice(fonte);
    const double assoluta = std::abs(distanza);
    const auto conQuota = QuoteDi(catena);
    // Whether a point of the copy lies on its side of the chain, by the chord nearest to it. A point nearest to a
    // vertex where the chain turns lies on the outer side of the turn, whichever chord it is taken from.
    const auto dallaParte = [&](Punto2D punto) {
        double vicina = std::numeric_limits<double>::max();
        std::size_t corda = 0;
        indice.Cerca(Segmento{punto, punto}.Ingombro().Allargato(assoluta * (LimiteSpigolo + 1)), [&](std::size_t k) {
            if (const double quanto = CalcolaDistanzaPuntoSegmento(punto, fonte[k]); quanto < vicina)
                std::tie(vicina, corda) = std::pair{quanto, k};
        });
        if (vicina == std::numeric_limits<double>::max())
            return false;
        // Beside a spur or beyond its tip, its chords out and back lie as near and on both sides: the spur and its
        // band lie on the side of the chain that it turns to from its root. By the root, the chain's turn there
        // decides, as at any vertex.
        std::optional<std::size_t> ritorno;
        indice.Cerca(Segmento{punto, punto}.Ingombro().Allargato(vicina + 1e-6), [&](std::size_t k) {
            if (k != corda && Sovrapposti(fonte[corda], fonte[k]) &&
                CalcolaDistanzaPuntoSegmento(punto, fonte[k]) < vicina + 1e-9)
                ritorno = k;
        });
        const auto allaRadice = [&](std::size_t k, bool fuori) {
            const Segmento& lato = fonte[k];
            const double t =
                ProdottoScalare(punto - lato.Inizio, lato.Vettore()) / ProdottoScalare(lato.Vettore(), lato.Vettore());
            return fuori ? t <= 0 : t >= 1;
        };
        if (ritorno && !allaRadice(std::min(corda, *ritorno), true) && !allaRadice(std::max(corda, *ritorno), false))
            if (const double radice = SvoltaDiRadice(fonte, std::min(corda, *ritorno), std::max(corda, *ritorno)))
                return radice * distanza > 0;
        const Segmento& lato = fonte[corda];
        const double t = ProdottoScalare(punto - lato.Inizio, lato.Vettore());
        const std::optional<std::size_t> dopo =
            t <= 0 && corda > 0 ? std::optional{corda}
            : t >= ProdottoScalare(lato.Vettore(), lato.Vettore()) && corda + 1 < fonte.size()
                ? std::optional{corda + 1}
                : std::nullopt;
        const double svolta = dopo ? ProdottoVettoriale(fonte[*dopo - 1].Vettore(), fonte[*dopo].Vettore()) : 0;
        if (svolta != 0)
            return svolta * distanza < 0;
        return ProdottoScalare(punto - lato.Inizio, Normale(lato)) * distanza > 0;
    };
    // Of a side of the copy, the stretches from 0 to 1 that keep the distance and lie on the copy's side.
    const auto tenuti = [&](const Segmento& lato) {
        std::vector<std::pair<double, double>> vicini;
        indice.Cerca(lato.Ingombro().Allargato(assoluta), [&](std::size_t k) {
            // Within a hundred-millionth of a metre, as the trimming of the moved chain.
            if (const auto tratto = TrattoVicino(lato, fonte[k], assoluta - 1e-8))
                vicini.push_back(*tratto);
        });
        std::ranges::sort(vicini);
        std::vector<std::pair<double, double>> tenuti;
        double da = 0;
        for (const auto& [inizio, fine] : vicini) {
            if (inizio > da)
                tenuti.emplace_back(da, inizio);
            da = std::max(da, fine);
        }
        if (da < 1)
            tenuti.emplace_back(da, 1);
        // A crumb where a side leaves the band of a chain's end, as the ends of the copy's sides are laid over.
        std::erase_if(tenuti, [&](const auto& tratto) {
            return (tratto != std::pair{0.0, 1.0} &&
                    (tratto.second - tratto.first) * Lunghezza(lato.Vettore()) < 1e-5) ||
                   !dallaParte(lato.Inizio + lato.Vettore() * ((tratto.first + tratto.second) / 2));
        });
        return tenuti;
    };
    const auto dove = [&](Punto2D punto) {
        double vicina = std::numeric_limits<double>::max(), lungo = 0;
        for (std::size_t k = 0; k < fonte.size(); ++k)
            if (const double quanto = CalcolaDistanzaPuntoSegmento(punto, fonte[k]); quanto < vicina - 1e-9) {
                const double t = ProdottoScalare(punto - fonte[k].Inizio, fonte[k].Vettore()) /
                                 std::max(ProdottoScalare(fonte[k].Vettore(), fonte[k].Vettore()), 1e-300);
                std::tie(vicina, lungo) = std::pair{quanto, static_cast<double>(k) + std::clamp(t, 0.0, 1.0)};
            }
        return lungo;
    };

    std::vector<std::pair<double, std::vector<Punto3D>>> pezzi;
    // The copy of the way there and back goes round the chain counter-clockwise, so against it on its left side.
    for (CPolig& bordo : BordiRacchiusi(andataRitorno, distanza, distanza > 0 ? -1 : 1, true)) {
        if (distanza > 0)
            bordo.InvertiVerso();
        const std::vector<Segmento> lati = bordo.Lati();
        std::vector<std::vector<std::pair<double, double>>> tratti;
        for (const Segmento& lato : lati)
            tratti.push_back(tenuti(lato));
        const auto intero = [](const auto& tratti) { return tratti.size() == 1 && tratti[0] == std::pair{0.0, 1.0}; };
        const auto punto = [&](std::size_t lato, double t) {
            return conQuota(lati[lato].Inizio + lati[lato].Vettore() * t);
        };
        if (std::ranges::all_of(tratti, intero)) {
            std::vector<Punto3D> anello;
            for (std::size_t i = 0; i <= lati.size(); ++i)
                anello.push_back(punto(i % lati.size(), 0));
            pezzi.emplace_back(dove(anello.front().XY()), std::move(anello));
            continue;
        }
        // From a side whose kept stretches do not begin at its start, each stretch begins a piece, which runs on
        // across the sides kept whole.
        const std::size_t inizio = static_cast<std::size_t>(
            std::ranges::find_if(tratti, [](const auto& tratti) { return tratti.empty() || tratti[0].first > 0; }) -
            tratti.begin());
        std::vector<Punto3D> pezzo;
        const auto chiudi = [&] {
            if (pezzo.size() > 1)
                pezzi.emplace_back(dove(pezzo.front().XY()), std::move(pezzo));
            pezzo.clear();
        };
        for (std::size_t k = 0; k < lati.size(); ++k) {
            const std::size_t i = (inizio + k) % lati.size();
            for (const auto& [da, a] : tratti[i]) {
                if (da > 0)
                    chiudi();
                if (pezzo.empty())
                    pezzo.push_back(punto(i, da));
                pezzo.push_back(punto(i, a));
                if (a < 1)
                    chiudi();
            }
            if (tratti[i].empty())
                chiudi();
        }
        chiudi();
    }
    std::ranges::stable_sort(pezzi, {}, [](const auto& pezzo) { return pezzo.first; });
    std::vector<std::vector<Punto3D>> copie;
    for (auto& [dove, pezzo] : pezzi)
        copie.push_back(std::move(pezzo));
    return copie;
}

/// The length of a copy's pieces together.
double LunghezzaDi(std::span<const std::vector<Punto3D>> pezzi)
{
    double lunghezza = 0;
    for (const std::vector<Punto3D>& pezzo : pezzi)
        for (const Segmento& lato : LatiDi(pezzo))
            lunghezza += Lunghezza(lato.Vettore());
    return lunghezza;
}

/// The area that a ring's copies hold together, counting each as positive.
double AreaDi(std::span<const std::vector<Punto3D>> anelli)
{
    double area = 0;
    for (const std::vector<Punto3D>& anello : anelli)
        area += std::abs(AreaConSegno(LatiDi(anello)));
    return area / 2;
}

/// The pieces, made relative to `base`, put back in place.
std::vector<std::vector<Punto3D>> Spostati(std::vector<std::vector<Punto3D>> pezzi, const Punto3D& base)
{
    for (std::vector<Punto3D>& pezzo : pezzi)
        for (Punto3D& punto : pezzo)
            punto = punto + base;
    return pezzi;
}

} // namespace

bool ASinistraDi(std::span<const Punto3D> spezzata, Punto2D punto)
{
    const Segmento vicino = std::ranges::min(LatiDi(SenzaRipetizioni(spezzata)), {}, [&](const Segmento& lato) {
        return CalcolaDistanzaPuntoSegmento(punto, lato);
    });
    return ProdottoScalare(punto - vicino.Inizio, Normale(vicino)) > -TolleranzaGeometrica;
}

std::vector<std::vector<Punto3D>> SpezzataParallela(std::span<const Punto3D> spezzata, double distanza)
{
    // Relative to the first vertex, so that the distances keep their digits at UTM coordinates.
    std::vector<Punto3D> origine = SenzaRipetizioni(spezzata);
    const Punto3D base = ConQuota(origine.front().XY(), 0);
    for (Punto3D& punto : origine)
        punto = punto - base;
    const std::vector<Segmento> lati = LatiDi(origine);
    const bool chiusa = Coincidono(origine.front().XY(), origine.back().XY());
    // An outline that crosses itself has no one inside: its copy towards the side picked would be another lobe's.
    if (chiusa && SiAttraversa(origine))
        return {};

    CatenaMossa catena;
    std::size_t corda = 0;
    const auto spigolo = [&](const Punto3D& vertice, const Segmento& prima, const Segmento& dopo) {
        const std::vector<Punto2D> punti = PuntiSpigolo(vertice.XY(), prima, dopo, distanza);
        if (punti.size() > 1)
            catena.Corda.push_back(std::nullopt);
        for (const Punto2D punto : punti)
            catena.Punti.push_back(ConQuota(punto, vertice.Z));
        catena.Corda.push_back(corda++);
    };
    spigolo(origine.front(), chiusa ? lati.back() : lati.front(), lati.front());
    for (std::size_t i = 1; i < lati.size(); ++i)
        spigolo(origine[i], lati[i - 1], lati[i]);
    if (chiusa)
        catena.Punti.push_back(catena.Punti.front());
    else
        spigolo(origine.back(), lati.back(), lati.back());
    // The last vertex of an open chain begins no side.
    catena.Corda.resize(catena.Punti.size() - 1);

    std::vector<std::vector<Punto3D>> pezzi = SenzaAnse(catena, origine, std::abs(distanza), chiusa, distanza > 0);
    // What the moved chain encloses decides which pieces there are. The trimmed chain gives them the moved vertices
    // and their heights where it comes to the same pieces; where the copy parts past a neck or a cut-off corner its
    // stretches may be joined across the parts, a part may be lost, or one left open where it closes on itself, and
    // the bounds of the enclosed regions are given instead. At no distance the copy lies on its source.
    if (distanza == 0)
        return Spostati(std::move(pezzi), base);
    const bool sbagliata = std::ranges::any_of(pezzi, [&](const std::vector<Punto3D>& pezzo) {
        return SiIncrocia(pezzo) || (chiusa && !Coincidono(pezzo.front().XY(), pezzo.back().XY()));
    });
    std::vector<std::vector<Punto3D>> racchiusi =
        chiusa ? AnelliRacchiusi(origine, distanza) : PezziRacchiusi(origine, distanza);
    const double misura = chiusa ? AreaDi(racchiusi) : LunghezzaDi(racchiusi);
    if (sbagliata || pezzi.size() != racchiusi.size() ||
        std::abs((chiusa ? AreaDi(pezzi) : LunghezzaDi(pezzi)) - misura) > misura * 1e-4)
        pezzi = std::move(racchiusi);
    return Spostati(std::move(pezzi), base);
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
