/*
 * Records, on a grid laid over the page, the index of the last mark near each place, and from it
 * decides whether a stroke may join the last mark of its pen. The indices are places in the page,
 * so its marks must be added through this class, and a new page needs `Azzera`.
 */
#include "platform/LottiTratti.h"

namespace korvine {
namespace {

constexpr int CellePerLato = 256;
/// A mark over more cells than this counts as lying everywhere.
constexpr int CelleMassime = 100;
/// Kept short, so that a zoomed preview can skip paths and a viewer strokes each one quickly.
constexpr int NodiPerTratto = 200;

bool Esteso(const QRect& celle)
{
    return celle.width() * celle.height() > CelleMassime;
}

} // namespace

LottiTratti::LottiTratti(const QRectF& limiti) : m_limiti(limiti), m_ultimoInCella(CellePerLato * CellePerLato) {}

void LottiTratti::Azzera()
{
    *this = LottiTratti(m_limiti);
}

// Both corner cells are included, so even a point takes one. The right edge, 1.0 * 256, is clamped
// to 255, and what lies outside the page counts in its border cells.
QRect LottiTratti::Celle(const QRectF& ingombro) const
{
    const auto cella = [this](QPointF punto) {
        const auto indice = [](double frazione) {
            return static_cast<int>(std::clamp(frazione * CellePerLato, 0.0, CellePerLato - 1.0));
        };
        punto -= m_limiti.topLeft();
        return QPoint(indice(punto.x() / m_limiti.width()), indice(punto.y() / m_limiti.height()));
    };
    return {cella(ingombro.topLeft()), cella(ingombro.bottomRight())};
}

void LottiTratti::Occupa(const QRect& celle, int segno)
{
    if (Esteso(celle))
        m_ultimoOvunque = segno;
    else
        for (int y = celle.top(); y <= celle.bottom(); ++y)
            std::fill_n(&m_ultimoInCella[y * CellePerLato + celle.left()], celle.width(), segno);
}

void LottiTratti::Aggiungi(Pagina& pagina, Segno segno, const QRectF& ingombro)
{
    Occupa(Celle(ingombro), static_cast<int>(pagina.size()));
    pagina.push_back(std::move(segno));
}

Tracciato& LottiTratti::Percorso(Pagina& pagina, const SegnoTratto& penna, const QRectF& ingombro)
{
    const QRect celle = Celle(ingombro + (QMarginsF() + penna.Spessore / 2));
    const int quanti = static_cast<int>(pagina.size());
    int ultimoVicino = m_ultimoOvunque;
    if (Esteso(celle))
        ultimoVicino = std::max(quanti - 1, 0);
    else
        for (int y = celle.top(); y <= celle.bottom(); ++y)
            for (int x = celle.left(); x <= celle.right(); ++x)
                ultimoVicino = std::max(ultimoVicino, m_ultimoInCella[y * CellePerLato + x]);

    int& lotto = m_ultimoConPenna.try_emplace({penna.Tinta, penna.Stile, penna.Spessore}, -1).first->second;
    // A pen's first stroke has -1, below any `ultimoVicino`, so it opens a mark before the index
    // is used.
    if (lotto < ultimoVicino || std::ssize(std::get<SegnoTratto>(pagina[lotto]).Percorso) >= NodiPerTratto) {
        lotto = quanti;
        pagina.emplace_back(penna);
    }
    // `lotto` is at least `ultimoVicino` here, so joining an earlier mark never lowers a cell's
    // index.
    Occupa(celle, lotto);
    return std::get<SegnoTratto>(pagina[lotto]).Percorso;
}

} // namespace korvine
