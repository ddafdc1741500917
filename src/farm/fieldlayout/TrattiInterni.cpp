#include "farm/fieldlayout/TrattiInterni.h"

namespace korvine {
namespace {

/// Crossings closer than this along the segment are the same one, met by two sides.
constexpr double StessoIncrocio = 1e-6;

} // namespace

std::vector<Segmento> TrattiInterni(const CPolig& anello, const Segmento& segmento)
{
    std::vector<Punto2D> tappe{segmento.Inizio};
    double ultima = 0;
    for (const IncrocioBordo& incrocio : anello.IntersezioniSegmento(segmento)) {
        if (incrocio.Distanza - ultima > StessoIncrocio || tappe.size() == 1) {
            if (incrocio.Distanza > StessoIncrocio)
                tappe.push_back(incrocio.Punto);
            ultima = incrocio.Distanza;
        }
    }
    if (const double fine = Lunghezza(segmento.Vettore()); fine - ultima > StessoIncrocio || tappe.size() == 1)
        tappe.push_back(segmento.Fine);

    // Whether each stretch between neighbouring stops lies inside, judged at its middle.
    std::vector<bool> dentro;
    for (std::size_t i = 0; i + 1 < tappe.size(); ++i)
        dentro.push_back(anello.ContienePunto((tappe[i] + tappe[i + 1]) / 2) != PosizionePunto::Esterno);

    std::vector<Segmento> tratti;
    std::optional<Punto2D> inizio;
    for (std::size_t i = 0; i < tappe.size(); ++i) {
        const bool prima = i > 0 && dentro[i - 1], dopo = i < dentro.size() && dentro[i];
        if (dopo && !inizio)
            inizio = tappe[i];
        else if (!dopo && inizio)
            tratti.push_back({*std::exchange(inizio, std::nullopt), tappe[i]});
        else if (!prima && !dopo && i > 0 && i + 1 < tappe.size())
            tratti.push_back({tappe[i], tappe[i]});
    }
    return tratti;
}

} // namespace korvine
