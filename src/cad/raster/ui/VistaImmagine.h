// Looking at a picture, and picking pixels on it.
#pragma once

#include "cad/raster/Immagini.h"

#include <QWidget>

#include <functional>

namespace korvine {

/// A picture scaled to the control, and centred in it.
class VistaImmagine : public QWidget {
public:
    VistaImmagine();

    std::function<QImage()> Figura;
    /// The pixels to show; all of them when not set.
    std::function<QRect()> Parte;
    bool Ingrandisce = true;
    /// Draws over the picture; the transform takes its pixels to the control.
    std::function<void(QPainter&, const QTransform&)> Sopra;
    // These get a position in the picture's pixels, from its top left corner.
    std::function<void(QPointF)> AlClic;
    std::function<void(QPointF)> AlMovimento;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QRect Mostrata() const;
    QTransform Posa() const;
};

struct SceltaSuImmagine {
    /// The points to mark; those at (0, 0) are left out.
    std::function<std::vector<InfoImgPtCal>()> Segnati;
    /// The name of the point that is asked for; nothing once all have been given.
    std::function<std::optional<QString>()> Prossimo;
    /// Gets the column counted from 1 and the row counted from 0 at the bottom.
    std::function<void(Punto2D)> Accetta;
};

void SelezionaPuntiSuImmagine(const InfoImmagini& immagine, const SceltaSuImmagine& scelta);
void MostraImmagineIntera(const QImage& figura, const QString& titolo);

} // namespace korvine
