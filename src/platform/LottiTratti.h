// Gathers the strokes of a page by pen, since each change of pen costs a PDF more than a line does.
#pragma once

#include "platform/Pagine.h"

#include <map>

namespace korvine {

/// A stroke joins an earlier mark only when nothing recorded since lies near it, so the page looks as if every stroke
/// were painted in its turn.
class LottiTratti {
public:
    explicit LottiTratti(const QRectF& limiti);

    /// The path that takes a stroke with this pen within that box: that of a mark of the page, which may be new.
    Tracciato& Percorso(Pagina& pagina, const SegnoTratto& penna, const QRectF& ingombro);
    /// Appends any other mark.
    void Aggiungi(Pagina& pagina, Segno segno, const QRectF& ingombro);
    /// For a new page.
    void Azzera();

private:
    QRect Celle(const QRectF& ingombro) const;
    void Occupa(const QRect& celle, int segno);

    QRectF m_limiti;
    // Indices of marks in the page.
    std::vector<int> m_ultimoInCella;
    std::map<std::tuple<Colore, StilePenna, double>, int> m_ultimoConPenna;
    int m_ultimoOvunque = 0; ///< The last one that counts as lying in every cell.
};

} // namespace korvine
