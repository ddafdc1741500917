#include "geometry/IndiceLati.h"

namespace korvine {

IndiceLati::IndiceLati(std::span<const Segmento> lati)
{
    m_voci.reserve(lati.size());
    for (std::size_t i = 0; i < lati.size(); ++i)
        if (Finito(lati[i].Inizio) && Finito(lati[i].Fine))
            m_voci.push_back({i, lati[i].Ingombro().Allargato(TolleranzaGeometrica), {}});
    Costruisci(m_voci);
}

Rettangolo IndiceLati::Costruisci(std::span<Voce> voci)
{
    if (voci.empty())
        return {};
    Rettangolo centri;
    for (const Voce& voce : voci)
        centri.Includi(voce.Proprio.Centro());
    const auto asse = centri.Larghezza() > centri.Altezza() ? &Punto2D::X : &Punto2D::Y;
    const std::size_t medio = voci.size() / 2;
    std::ranges::nth_element(voci, voci.begin() + medio, {},
                             [asse](const Voce& voce) { return voce.Proprio.Centro().*asse; });

    Voce& radice = voci[medio];
    radice.Ramo = radice.Proprio;
    radice.Ramo.Includi(Costruisci(voci.first(medio)));
    radice.Ramo.Includi(Costruisci(voci.subspan(medio + 1)));
    return radice.Ramo;
}

} // namespace korvine
