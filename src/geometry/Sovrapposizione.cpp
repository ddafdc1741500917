#include "geometry/Sovrapposizione.h"

#include "geometry/Distanze.h"
#include "geometry/IndiceLati.h"

#include <utility>

namespace korvine {

namespace {

using Giri = Sovrapposizione::Giri;

/// A cut moves a side by up to the tolerance, which can call for further cuts; two or three rounds settle it.
constexpr int MassimoPassate = 32;

Giri Somma(Giri a, const Giri& b, int volte = 1)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i] * volte;
    return a;
}

/// The millimetre square that holds the point.
std::pair<double, double> Cella(Punto2D punto)
{
    return {std::round(punto.X * 1024), std::round(punto.Y * 1024)};
}

/// How far along `a`, as a fraction, it passes from one side of `b`'s line to the other.
std::optional<double> Attraversamento(const Segmento& a, const Segmento& b)
{
    const double inizio = ProdottoVettoriale(b.Vettore(), a.Inizio - b.Inizio);
    const double fine = ProdottoVettoriale(b.Vettore(), a.Fine - b.Inizio);
    return inizio * fine < 0 ? std::optional(inizio / (inizio - fine)) : std::nullopt;
}

/// Positive to the left.
double Svolta(Punto2D a, Punto2D b, Punto2D c)
{
    return std::atan2(ProdottoVettoriale(b - a, c - b), ProdottoScalare(b - a, c - b));
}

/// Makes each clockwise ring an island of the smallest counter-clockwise one around it.
std::vector<CPolig> AssegnaIsole(std::vector<CPolig> anelli)
{
    std::vector<CPolig> regioni, isole;
    for (CPolig& anello : anelli)
        (anello.VerificaOrario() ? isole : regioni).push_back(std::move(anello));

    std::multimap<double, CPolig*> perArea;
    for (CPolig& regione : regioni)
        perArea.emplace(regione.CalcolaArea(), &regione);
    for (CPolig& isola : isole)
        for (auto voce = perArea.lower_bound(isola.CalcolaArea()); voce != perArea.end(); ++voce)
            if (voce->second->ContienePunto(isola.Lato(0).PuntoMedio()) != PosizionePunto::Esterno) {
                voce->second->Isole.push_back(std::move(isola));
                break;
            }
    return regioni;
}

} // namespace

void Sovrapposizione::Aggiungi(const CPolig& anello, std::size_t strato, int verso)
{
    m_finita &= std::ranges::all_of(anello.Vertici, Finito, &RPVertex::XY);
    if (!m_finita)
        return;
    std::vector<Nodo> nodi;
    for (const RPVertex& vertice : anello.Vertici)
        nodi.push_back(NodoIn(vertice));
    Giri salto{};
    salto[strato] = verso;
    for (std::size_t i = 0; i < nodi.size(); ++i)
        m_tratti.push_back({nodi[i], nodi[(i + 1) % nodi.size()], salto});
}

std::vector<CPolig> Sovrapposizione::Regioni(Regola interno)
{
    if (!m_finita)
        return {};
    FondiTratti();
    for (int passata = 0; passata < MassimoPassate && TagliaTratti(); ++passata)
        FondiTratti();
    return AssegnaIsole(Anelli(Uscite(interno)));
}

Sovrapposizione::Nodo Sovrapposizione::NodoIn(const RPVertex& vertice)
{
    const Rettangolo intorno = Rettangolo{vertice.XY(), vertice.XY()}.Allargato(TolleranzaGeometrica);
    const auto minima = Cella(intorno.Min), massima = Cella(intorno.Max);
    for (double colonna : {minima.first, massima.first})
        for (auto voce = m_celle.lower_bound({colonna, minima.second});
             voce != m_celle.end() && voce->first <= std::pair{colonna, massima.second}; ++voce)
            if (Coincidono(m_nodi[voce->second].XY(), vertice.XY()))
                return voce->second;

    m_celle.emplace(Cella(vertice.XY()), m_nodi.size());
    m_nodi.push_back(vertice);
    return m_nodi.size() - 1;
}

std::vector<Segmento> Sovrapposizione::Figure() const
{
    std::vector<Segmento> figure;
    figure.reserve(m_tratti.size());
    for (const Tratto& tratto : m_tratti)
        figure.push_back(Figura(tratto));
    return figure;
}

/// Leaves one stretch between any two nodes, and none where the rings cancel out.
void Sovrapposizione::FondiTratti()
{
    for (Tratto& tratto : m_tratti)
        if (tratto.Da > tratto.A)
            tratto = {tratto.A, tratto.Da, Somma({}, tratto.Salto, -1)};
    const auto estremi = [](const Tratto& tratto) { return std::pair{tratto.Da, tratto.A}; };
    std::ranges::sort(m_tratti, {}, estremi);

    std::vector<Tratto> fusi;
    for (const Tratto& tratto : m_tratti)
        if (!fusi.empty() && estremi(fusi.back()) == estremi(tratto))
            fusi.back().Salto = Somma(fusi.back().Salto, tratto.Salto);
        else
            fusi.push_back(tratto);
    std::erase_if(fusi, [](const Tratto& tratto) { return tratto.Da == tratto.A || tratto.Salto == Giri{}; });
    m_tratti = std::move(fusi);
}

/// Adds to `tagli` the ends of `altro` that lie on `tratto`, and says whether there was one.
bool Sovrapposizione::SegnaEstremi(const Tratto& tratto, const Tratto& altro, std::vector<Nodo>& tagli) const
{
    const Segmento figura = Figura(tratto);
    const std::size_t prima = tagli.size();
    for (Nodo nodo : {altro.Da, altro.A}) {
        const Punto2D punto = m_nodi[nodo].XY();
        // Both halves must be shorter than the whole, or two stretches could cut each other for ever.
        if (figura.Abbraccia(punto) && CalcolaDistanzaPuntoSegmento(punto, figura) < TolleranzaGeometrica &&
            std::max(CalcolaDistanza(figura.Inizio, punto), CalcolaDistanza(punto, figura.Fine)) <
                Lunghezza(figura.Vettore()))
            tagli.push_back(nodo);
    }
    return tagli.size() > prima;
}

/// Decided by signs alone: unlike `IntersecaSegmenti`, no angle is so small that it counts as parallel.
std::optional<Sovrapposizione::Nodo> Sovrapposizione::Incrocio(const Tratto& a, const Tratto& b)
{
    if (a.Da == b.Da || a.Da == b.A || a.A == b.Da || a.A == b.A)
        return {};
    const Segmento figura = Figura(a);
    const auto frazione = Attraversamento(figura, Figura(b));
    if (!frazione || !Attraversamento(Figura(b), figura))
        return {};
    const Punto2D punto = figura.Inizio + figura.Vettore() * *frazione;
    if (!Finito(punto) || !Figura(b).Abbraccia(punto))
        return {};
    return NodoIn({ConQuota(punto, 0)});
}

/// One round of cuts; false when the stretches already meet only at their ends.
bool Sovrapposizione::TagliaTratti()
{
    const std::vector<Segmento> figure = Figure();
    const IndiceLati indice(figure);
    std::vector<std::vector<Nodo>> tagli(figure.size());
    for (std::size_t i = 0; i < figure.size(); ++i)
        indice.Cerca(figure[i].Ingombro(), [&](std::size_t k) {
            if (k <= i)
                return;
            const bool toccato = SegnaEstremi(m_tratti[i], m_tratti[k], tagli[i]);
            if (SegnaEstremi(m_tratti[k], m_tratti[i], tagli[k]) || toccato)
                return;
            if (const auto nodo = Incrocio(m_tratti[i], m_tratti[k])) {
                tagli[i].push_back(*nodo);
                tagli[k].push_back(*nodo);
            }
        });

    for (std::size_t i = 0; i < figure.size(); ++i) {
        std::ranges::sort(tagli[i], {},
                          [&](Nodo nodo) { return CalcolaDistanza(figure[i].Inizio, m_nodi[nodo].XY()); });
        for (Nodo nodo : tagli[i]) {
            m_tratti.push_back({m_tratti[i].Da, nodo, m_tratti[i].Salto});
            m_tratti[i].Da = nodo;
        }
    }
    return m_tratti.size() > figure.size();
}

std::vector<std::vector<Sovrapposizione::Nodo>> Sovrapposizione::Uscite(Regola interno) const
{
    const std::vector<Segmento> figure = Figure();
    const IndiceLati indice(figure);
    std::vector<std::vector<Nodo>> uscite(m_nodi.size());
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const Punto2D medio = figure[i].PuntoMedio();
        Giri giri{};
        indice.Cerca({medio, {std::numeric_limits<double>::infinity(), medio.Y}}, [&](std::size_t k) {
            if (k != i)
                giri = Somma(giri, m_tratti[k].Salto, PassaggioAEst(figure[k], medio));
        });

        // That count holds just east of the stretch, or just north of a level one.
        const auto [da, a] = figure[i];
        const bool orizzontale = (da.Y > medio.Y) == (a.Y > medio.Y);
        const bool contatiASinistra = orizzontale ? a.X > da.X : a.Y < da.Y;
        const Tratto& tratto = m_tratti[i];
        const Giri sinistra = contatiASinistra ? giri : Somma(giri, tratto.Salto);
        const bool dentroASinistra = interno(sinistra), dentroADestra = interno(Somma(sinistra, tratto.Salto, -1));
        if (dentroASinistra && !dentroADestra)
            uscite[tratto.Da].push_back(tratto.A);
        if (dentroADestra && !dentroASinistra)
            uscite[tratto.A].push_back(tratto.Da);
    }
    return uscite;
}

/// Taking the leftmost way at each fork keeps apart regions that touch at a point; closing a ring at each node met
/// again keeps an island apart from the ring that it touches.
std::vector<CPolig> Sovrapposizione::Anelli(std::vector<std::vector<Nodo>> uscite) const
{
    std::vector<CPolig> anelli;
    std::vector<bool> nelPercorso(m_nodi.size());
    for (Nodo partenza = 0; partenza < m_nodi.size(); ++partenza) {
        std::vector<Nodo> percorso{partenza};
        nelPercorso[partenza] = true;
        for (Nodo precedente = partenza, nodo = partenza; !uscite[nodo].empty();) {
            const auto scelta = std::ranges::max_element(uscite[nodo], {}, [&](Nodo prossimo) {
                return Svolta(m_nodi[precedente].XY(), m_nodi[nodo].XY(), m_nodi[prossimo].XY());
            });
            precedente = std::exchange(nodo, *scelta);
            uscite[precedente].erase(scelta);

            if (nelPercorso[nodo]) {
                const auto inizio = std::ranges::find(percorso, nodo);
                CPolig& anello = anelli.emplace_back();
                for (Nodo passato : std::span(inizio, percorso.end())) {
                    anello.Vertici.push_back(m_nodi[passato]);
                    nelPercorso[passato] = false;
                }
                anello.Vertici.push_back(m_nodi[nodo]);
                percorso.erase(inizio, percorso.end());
            }
            percorso.push_back(nodo);
            nelPercorso[nodo] = true;
        }
        for (Nodo rimasto : percorso)
            nelPercorso[rimasto] = false;
    }
    return anelli;
}

} // namespace korvine
