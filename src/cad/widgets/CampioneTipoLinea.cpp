/*
 * Draws a linetype's elements from left to right, over and over, until the length is filled.
 * Elements that are neither line, point nor cross only advance the position, which leaves a gap.
 */
#include "cad/widgets/CampioneTipoLinea.h"

#include <QPainter>

namespace korvine {

void DisegnaCampioneTipoLinea(QPainter& pittore, const InfoTipoLinea& tipo, QPointF inizio, double lunghezza)
{
    const double fine = inizio.x() + lunghezza;
    const double y = inizio.y();
    double x = inizio.x();
    for (std::size_t i = 0; x < fine && !tipo.Elementi.empty(); ++i) {
        const InfoElementoTipoLinea& elemento = tipo.Elementi[i % tipo.Elementi.size()];
        // At least a pixel, so that fine patterns show and the walk ends.
        const double passo = std::clamp(std::trunc(elemento.Lunghezza * 10), 1.0, lunghezza);
        // A cross that would reach the end is left out whole, never cut.
        const bool croce = elemento.Tipo == TipoTratto::Croce && x + passo < fine;
        if (croce || elemento.Tipo == TipoTratto::Linea || elemento.Tipo == TipoTratto::Punto)
            pittore.drawLine(QLineF(x, y, std::min(x + passo, fine), y));
        if (croce)
            pittore.drawLine(QLineF(x + passo / 2, y - passo / 2, x + passo / 2, y + passo / 2));
        x += passo;
    }
}

} // namespace korvine
