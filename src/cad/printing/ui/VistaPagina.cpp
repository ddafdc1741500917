/*
 * Draws one page as a sheet on a ground, in viewport pixels, while the page itself is measured in
 * tenths of a millimetre. `Campo` gives the free area, `Scala` the pixels per unit and `Carta` the
 * sheet's rectangle; painting, grid and rulers all build on these three. Anything that alters the
 * scale or the free area must go through `Disponi`, which sets the scroll ranges that `Carta` then
 * reads.
 */
#include "cad/printing/ui/VistaPagina.h"

#include <QPaintEvent>
#include <QScrollBar>

namespace korvine {
namespace {

// In pixels.
constexpr int Bordo = 16;
constexpr int Ombra = 5;
constexpr int SpessoreRighello = 26;
constexpr int PassoScorrimento = 24;

// In tenths of a millimetre.
constexpr double Centimetro = 100;
constexpr double PassoGriglia = 5 * Centimetro;

// In per cent of the true size.
constexpr double ZoomMinimo = 10;
constexpr double ZoomMassimo = 1000;

const QColor ColoreFondo(0x8a919b);
const QColor ColoreOmbra(0x5d646e);
const QColor ColoreGriglia(0x1f7ae0);

} // namespace

VistaPagina::VistaPagina(const Pagine& pagine) : m_pagine(pagine)
{
    setFrameShape(NoFrame);
    setMinimumSize(480, 320);
    horizontalScrollBar()->setSingleStep(PassoScorrimento);
    verticalScrollBar()->setSingleStep(PassoScorrimento);
}

// Needs at least one page: with none the upper bound would be -1, below the lower one, which
// `std::clamp` does not allow.
void VistaPagina::Sfoglia(int pagine)
{
    m_pagina = std::clamp(m_pagina + pagine, 0, static_cast<int>(m_pagine.Elenco.size()) - 1);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void VistaPagina::Ingrandisci(double percento)
{
    // The sheet point at the middle of the view, taken while the old scale still holds.
    const QPointF centro = (Campo().center() - Carta().topLeft()) / Scala();
    const double unPercento = logicalDpiX() / DecimiPerPollice / 100;
    // The limits stretch to include the present scale, so a fitted page outside them does not
    // jump. Fitted at 8 per cent, zooming in by 5 gives 13, and zooming out stays at 8.
    m_scala = std::clamp(Scala() + percento * unPercento, std::min(ZoomMinimo * unPercento, Scala()),
                         std::max(ZoomMassimo * unPercento, Scala()));
    // Must come before the values are set, since a scroll bar cuts them to its present range.
    Disponi();
    horizontalScrollBar()->setValue(qRound(centro.x() * Scala()) + Bordo - Campo().width() / 2);
    verticalScrollBar()->setValue(qRound(centro.y() * Scala()) + Bordo - Campo().height() / 2);
}

void VistaPagina::MostraPaginaIntera()
{
    m_scala.reset();
    Disponi();
}

void VistaPagina::InvertiGriglia()
{
    m_griglia = !m_griglia;
    viewport()->update();
}

void VistaPagina::InvertiRighelli()
{
    m_righelli = !m_righelli;
    Disponi();
}

QRect VistaPagina::Campo() const
{
    const int righello = m_righelli ? SpessoreRighello : 0;
    return viewport()->rect().adjusted(righello, righello, 0, 0);
}

double VistaPagina::Scala() const
{
    // Leaves the border on both sides, 32 pixels in all, and at least one pixel, so that the scale
    // stays positive in a tiny window.
    const QSizeF spazio = Campo().size().shrunkBy(QMargins() + Bordo).expandedTo({1, 1});
    return m_scala.value_or(
        std::min(spazio.width() / m_pagine.Dimensioni.width(), spazio.height() / m_pagine.Dimensioni.height()));
}

QRectF VistaPagina::Carta() const
{
    const QSizeF lati = m_pagine.Dimensioni * Scala();
    // An axis that scrolls starts at the border less the scrolled distance; one that fits is
    // centred.
    const auto inizio = [](double campo, double lato, const QScrollBar* barra) {
        return barra->maximum() > 0 ? Bordo - barra->value() : std::round((campo - lato) / 2);
    };
    return {Campo().topLeft() + QPointF(inizio(Campo().width(), lati.width(), horizontalScrollBar()),
                                        inizio(Campo().height(), lati.height(), verticalScrollBar())),
            lati};
}

void VistaPagina::Disponi()
{
    // A sheet 1000 pixels wide in a field of 800 gives 1000 + 32 - 800 = 232. Scrolled to that
    // end, its right edge lies 16 pixels inside the field.
    const QSize eccesso = (m_pagine.Dimensioni * Scala()).toSize().grownBy(QMargins() + Bordo) - Campo().size();
    horizontalScrollBar()->setPageStep(Campo().width());
    verticalScrollBar()->setPageStep(Campo().height());
    horizontalScrollBar()->setRange(0, std::max(eccesso.width(), 0));
    verticalScrollBar()->setRange(0, std::max(eccesso.height(), 0));
    viewport()->update();
}

void VistaPagina::resizeEvent(QResizeEvent*)
{
    Disponi();
}

void VistaPagina::paintEvent(QPaintEvent* evento)
{
    QPainter pittore(viewport());
    const QRectF carta = Carta();
    pittore.fillRect(evento->rect(), ColoreFondo);
    pittore.fillRect(carta.translated(Ombra, Ombra), ColoreOmbra);
    pittore.fillRect(carta, Qt::white);

    pittore.save();
    pittore.setClipRect(carta.toRect() & evento->rect());
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.translate(carta.topLeft());
    pittore.scale(Scala(), Scala());
    // Just under a pixel, which QPainter draws many times faster than anything wider.
    RiproduciPagina(pittore, m_pagine, m_pagina, 0.95 / (Scala() * devicePixelRatio()));
    if (m_griglia)
        DisegnaGriglia(pittore);
    // Back to pixels and no clip, as the rulers are drawn over the sheet. The corner where they
    // cross is filled last.
    pittore.restore();

    if (m_righelli) {
        DisegnaRighello(pittore, Qt::Horizontal);
        DisegnaRighello(pittore, Qt::Vertical);
        pittore.fillRect(0, 0, SpessoreRighello, SpessoreRighello, palette().window());
    }
}

void VistaPagina::DisegnaGriglia(QPainter& pittore) const
{
    const QSizeF foglio = m_pagine.Dimensioni;
    pittore.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 makes a cosmetic pen, one pixel at any zoom.
    pittore.setPen(QPen(ColoreGriglia, 0, Qt::DotLine));
    for (double x = PassoGriglia; x < foglio.width(); x += PassoGriglia)
        pittore.drawLine(QLineF(x, 0, x, foglio.height()));
    for (double y = PassoGriglia; y < foglio.height(); y += PassoGriglia)
        pittore.drawLine(QLineF(0, y, foglio.width(), y));
}

void VistaPagina::DisegnaRighello(QPainter& pittore, Qt::Orientation verso) const
{
    const bool orizzontale = verso == Qt::Horizontal;
    const auto punto = [=](double lungo, double traverso) {
        return orizzontale ? QPointF(lungo, traverso) : QPointF(traverso, lungo);
    };
    // For the vertical ruler the sheet is transposed, so the loop below runs along "x" for both,
    // and `punto` swaps the coordinates back.
    const QRectF carta = orizzontale ? Carta() : QRectF(Carta().topLeft().transposed(), Carta().size().transposed());
    pittore.fillRect(QRectF(punto(0, 0), punto(std::max(width(), height()), SpessoreRighello)), palette().window());
    pittore.setPen(palette().color(QPalette::WindowText));

    const double millimetro = Scala() * Centimetro / 10;
    // Marks thin out as the scale drops. At 3.8 pixels per millimetre each one has a mark and each
    // centimetre a number; at 1.5 there is a mark every 5 mm and a number every 5 cm.
    const int passoTacche = millimetro >= 3 ? 1 : millimetro >= 1 ? 5 : 10;
    const int passoNumeri = 10 * millimetro >= SpessoreRighello ? 10 : 50;
    for (int mm = 0; mm * millimetro <= carta.width(); mm += passoTacche) {
        const double lungo = carta.left() + mm * millimetro;
        const int tacca = mm % 10 == 0 ? 8 : mm % 5 == 0 ? 5 : 3;
        pittore.drawLine(punto(lungo, SpessoreRighello - 1 - tacca), punto(lungo, SpessoreRighello - 1));
        if (mm % passoNumeri == 0)
            pittore.drawText(QRectF(punto(lungo, 9), QSizeF(0, 0)), Qt::AlignCenter | Qt::TextDontClip,
                             QString::number(mm / 10));
    }
}

} // namespace korvine
