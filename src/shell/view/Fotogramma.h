// What the view shows: the clean picture, with the figures that follow the pointer drawn over it.
#pragma once

#include "platform/TelaImmagine.h"

#include <QRegion>

namespace korvine {

/// A canvas that remembers where it was drawn on, so that a new frame restores and repaints those parts alone.
class Fotogramma final : public Tela {
public:
    /// Wipes the last frame's figures with the clean picture or, when that is `rinnovata`, copies all of it.
    void Ricomincia(const TelaImmagine& pulita, bool rinnovata);
    /// What `Ricomincia` and the drawing since then have changed.
    QRegion ZonaCambiata() const { return m_ripristinata + m_sporca; }
    const QImage& Immagine() const { return m_tela.Immagine(); }

    QSizeF Dimensioni() const override { return m_tela.Dimensioni(); }
    void Linea(QPointF da, QPointF a) override;
    void Pixel(QPointF punto, Colore colore) override;
    void Riquadro(QPointF angolo, QPointF opposto) override;
    void Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine) override;
    void Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello) override;
    void Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione) override;
    MisureTesto MisuraTesto(const QString& testo, const Carattere& carattere) override;
    void Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni) override;

private:
    /// Notes the box of a figure, and gives the real canvas ready to draw it.
    Tela& Su(const QRectF& ingombro);
    QRect Area() const;

    TelaImmagine m_tela;
    QRegion m_ripristinata;
    QRegion m_sporca;
    int m_figure = 0;
};

} // namespace korvine
