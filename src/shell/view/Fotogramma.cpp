/*
 * Draws the moving figures over a copy of the clean picture and keeps track of the area they
 * touch. Each frame must begin with `Ricomincia`, which restores what the last one soiled; every
 * drawing call then passes through `Su`, which adds its box to the soiled region before the real
 * canvas draws. A box that is too small would leave traces behind, so boxes err on the large side.
 */
#include "shell/view/Fotogramma.h"

namespace korvine {

namespace {

/// With more figures than this, one box around them all is cheaper than their exact region.
constexpr int MaxFigureDistinte = 32;

QRectF Attorno(QPointF centro, double raggioX, double raggioY)
{
    return {centro - QPointF(raggioX, raggioY), centro + QPointF(raggioX, raggioY)};
}

} // namespace

void Fotogramma::Ricomincia(const TelaImmagine& pulita, bool rinnovata)
{
    // A resized canvas no longer holds the last frame, so all of it is copied, whatever the caller
    // says.
    if (Dimensioni() != pulita.Dimensioni() || m_tela.Scala() != pulita.Scala()) {
        m_tela.Ridimensiona(pulita.Dimensioni().toSize(), pulita.Scala());
        rinnovata = true;
    }
    // The soiled region must be handed over before it is cleared: it is both what to restore now
    // and part of what to repaint.
    m_ripristinata = rinnovata ? Area() : m_sporca;
    m_sporca = {};
    m_figure = 0;
    for (const QRect& parte : m_ripristinata)
        m_tela.CopiaDa(pulita, parte);
}

void Fotogramma::Linea(QPointF da, QPointF a)
{
    Su({da, a}).Linea(da, a);
}

void Fotogramma::Pixel(QPointF punto, Colore colore)
{
    Su({punto, punto}).Pixel(punto, colore);
}

void Fotogramma::Riquadro(QPointF angolo, QPointF opposto)
{
    Su({angolo, opposto}).Riquadro(angolo, opposto);
}

void Fotogramma::Arco(QPointF centro, double raggioX, double raggioY, double inizio, double fine)
{
    Su(Attorno(centro, raggioX, raggioY)).Arco(centro, raggioX, raggioY, inizio, fine);
}

void Fotogramma::Riempi(std::span<const QPolygonF> anelli, const Pennello& pennello)
{
    QRectF ingombro;
    for (const QPolygonF& anello : anelli)
        ingombro |= anello.boundingRect();
    Su(ingombro).Riempi(anelli, pennello);
}

void Fotogramma::Testo(QPointF base, const QString& testo, const Carattere& carattere, double rotazione)
{
    const MisureTesto misure = MisuraTesto(testo, carattere);
    // The sum is at least the diagonal of the text, so the box holds it at any rotation. Width 80,
    // ascent 12 and descent 4 give 96 each way.
    const double raggio = misure.Larghezza + misure.Ascesa + misure.Discesa;
    Su(Attorno(base, raggio, raggio)).Testo(base, testo, carattere, rotazione);
}

MisureTesto Fotogramma::MisuraTesto(const QString& testo, const Carattere& carattere)
{
    return m_tela.MisuraTesto(testo, carattere);
}

void Fotogramma::Figura(const QImage& figura, const QTransform& posa, const OpzioniImmagine& opzioni)
{
    Su(posa.mapRect(QRectF(figura.rect()))).Figura(figura, posa, opzioni);
}

Tela& Fotogramma::Su(const QRectF& ingombro)
{
    const double margine = Penna.Spessore + 2;
    const QRectF largo = ingombro.normalized().adjusted(-margine, -margine, margine, margine);
    // Beyond this size, which NaN fails too, cutting the box down would lose its pixels.
    const bool trattabile = largo.width() < 1e12 && largo.height() < 1e12;
    const QRect toccato = trattabile ? largo.intersected(Area()).toAlignedRect() : Area();
    // From the 33rd figure on, the region collapses into one box that keeps growing until the next
    // frame.
    m_sporca = ++m_figure <= MaxFigureDistinte ? m_sporca + toccato : m_sporca.boundingRect() | toccato;

    // Callers set pen and text colour on this object, so they are passed on before each figure.
    m_tela.Penna = Penna;
    m_tela.ColoreTesto = ColoreTesto;
    return m_tela;
}

QRect Fotogramma::Area() const
{
    return {QPoint(), Dimensioni().toSize()};
}

} // namespace korvine
