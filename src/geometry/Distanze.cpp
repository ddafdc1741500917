#include "geometry/Distanze.h"

#include <algorithm>

namespace korvine {

double CalcolaDistanza3D(const Punto3D& a, const Punto3D& b)
{
    return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
}

double CalcolaDistanzaPuntoRetta(Punto2D punto, const Retta& retta)
{
    if (QuasiZero(retta.Direzione))
        return CalcolaDistanza(punto, retta.Origine);
    return std::abs(ProdottoVettoriale(retta.Direzione, punto - retta.Origine)) / Lunghezza(retta.Direzione);
}

double CalcolaDistanzaPuntoSegmento(Punto2D punto, const Segmento& segmento)
{
    const Punto2D vettore = segmento.Vettore();
    if (ProdottoScalare(punto - segmento.Inizio, vettore) <= 0)
        return CalcolaDistanza(punto, segmento.Inizio);
    if (ProdottoScalare(punto - segmento.Fine, vettore) >= 0)
        return CalcolaDistanza(punto, segmento.Fine);
    return CalcolaDistanzaPuntoRetta(punto, segmento.Sostegno());
}

double CalcolaDistanzaPuntoCerchio(Punto2D punto, const Cerchio& cerchio)
{
    return std::abs(CalcolaDistanza(punto, cerchio.Centro) - cerchio.Raggio);
}

double CalcolaDistanzaPuntoArco(Punto2D punto, const Arco& arco)
{
    if (arco.ContieneAngolo(CalcolaAngolo(arco.Centro, punto)))
        return CalcolaDistanzaPuntoCerchio(punto, arco.Sostegno());
    return std::min(CalcolaDistanza(punto, arco.PuntoA(arco.Inizio)), CalcolaDistanza(punto, arco.PuntoA(arco.Fine)));
}

Punto2D PiedePerpendicolareRetta(Punto2D punto, const Retta& retta)
{
    const auto [origine, direzione] = retta;
    if (QuasiZero(direzione))
        return origine;
    return origine + direzione * (ProdottoScalare(punto - origine, direzione) / ProdottoScalare(direzione, direzione));
}

std::optional<Punto2D> PiedePerpendicolareSegmento(Punto2D punto, const Segmento& segmento)
{
    const Punto2D piede = PiedePerpendicolareRetta(punto, segmento.Sostegno());
    if (QuasiZero(segmento.Vettore()) || !segmento.Abbraccia(piede))
        return std::nullopt;
    return piede;
}

} // namespace korvine
