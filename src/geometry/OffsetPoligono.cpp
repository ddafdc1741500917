// The parallel offset of a CPolig.
#include "geometry/Sovrapposizione.h"

namespace korvine {

namespace {

/// Adds the points that lead from one side to the next, both moved to their right by `distanza`.
void AggiungiAngolo(CPolig& traccia, const Segmento& prima, const Segmento& dopo, double distanza)
{
    const double lunghezzaPrima = Lunghezza(prima.Vettore()), lunghezzaDopo = Lunghezza(dopo.Vettore());
    const Punto2D u = prima.Vettore() / lunghezzaPrima, v = dopo.Vettore() / lunghezzaDopo;
    const Punto2D scartoPrima = Perpendicolare(u) * -distanza, scartoDopo = Perpendicolare(v) * -distanza;
    // Positive where the moved sides draw apart and leave a gap to fill, negative where they run
    // into each other.
    const double coseno = ProdottoScalare(u, v), apertura = ProdottoVettoriale(u, v) * distanza;
    const auto aggiungi = [&](Punto2D scarto) { traccia.AggiungiVertice(ConQuota(dopo.Inizio + scarto, 0)); };

    // When the path doubles back, the divisor of the corner formula is almost zero and the corner
    // would fly off.
    const bool tornaIndietro = QuasiZero(1 + coseno);
    // The joint shortens each side by the size of `apertura` over 1 + coseno. With a positive
    // cosine that is less than half the shorter side, so the joints at both ends of a side cannot
    // use it up.
    const bool accorciaPoco = coseno > 0 && -apertura < std::min(lunghezzaPrima, lunghezzaDopo) / 2;
    if (!tornaIndietro && (apertura > 0 || accorciaPoco)) {
        // The point where the two moved sides meet. Going east, then north, with distance 2, the
        // shifts are (0, -2) and (2, 0) and the corner moves by (2, -2).
        aggiungi((scartoPrima + scartoDopo) / (1 + coseno));
        return;
    }
    // The moved sides overlap and one may vanish. Going by way of the vertex makes the excess a loop that drops out.
    aggiungi(scartoPrima);
    aggiungi({});
    aggiungi(scartoDopo);
}

} // namespace

std::vector<CPolig> CPolig::CalcolaOffsetPezzi(double distanza) const
{
    CPolig anello{.Vertici = Vertici};
    if (anello.Normalizza() >= StatoAnello::PochiVertici)
        return {};
    // Counter-clockwise, the right of each side is the outside, so that a positive distance
    // enlarges the ring. The pieces are turned back further down.
    const bool orario = anello.VerificaOrario();
    if (orario)
        anello.InvertiVerso();

    const std::vector<Segmento> lati = anello.Lati();
    CPolig traccia;
    for (std::size_t i = 0; i < lati.size(); ++i)
        AggiungiAngolo(traccia, lati[(i + lati.size() - 1) % lati.size()], lati[i], distanza);

    Sovrapposizione sovrapposizione;
    sovrapposizione.Aggiungi(traccia, 0);
    // A loop that runs clockwise by itself counts below zero, so the excess left by overlapping
    // sides is not kept.
    std::vector<CPolig> pezzi = sovrapposizione.Regioni([](const Sovrapposizione::Giri& giri) { return giri[0] > 0; });
    std::vector<std::pair<double, CPolig>> perArea;
    for (CPolig& pezzo : pezzi) {
        CPolig offset{.Vertici = std::move(pezzo.Vertici)};
        // The first of equal minima is taken, so the closing copy of the first vertex is never
        // chosen over it. Reversing later leaves this start in place.
        const auto primo = std::ranges::min_element(
            offset.Vertici, {}, [&](const RPVertex& vertice) { return CalcolaDistanza(vertice.XY(), lati[0].Inizio); });
        offset.RuotaInizio(primo - offset.Vertici.begin());
        if (orario)
            offset.InvertiVerso();
        // Measured before the move, which leaves `offset` without its vertices.
        const double area = offset.CalcolaArea();
        perArea.emplace_back(area, std::move(offset));
    }
    std::ranges::stable_sort(perArea, std::greater(), [](const auto& voce) { return voce.first; });
    std::vector<CPolig> ordinati;
    for (auto& [area, pezzo] : perArea)
        ordinati.push_back(std::move(pezzo));
    return ordinati;
}

std::optional<CPolig> CPolig::CalcolaOffset(double distanza) const
{
    std::vector<CPolig> pezzi = CalcolaOffsetPezzi(distanza);
    if (pezzi.empty())
        return {};
    return std::move(pezzi.front());
}

} // namespace korvine
