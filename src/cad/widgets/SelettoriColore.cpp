/*
 * Draws two mouse-driven colour pickers and reports each pick through callbacks set by the owner.
 * In the grid, Casella turns an index into a rectangle for both painting and hit testing, so a
 * click finds the swatch that is seen there. The spectrum keeps hue, saturation and value as its
 * state; presses and drags change them, report the colour and ask for a repaint. The callbacks are
 * called without a test, so they have to be set before mouse input arrives.
 */
#include "cad/widgets/SelettoriColore.h"

#include "cad/core/Colori.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvine {

namespace {

constexpr int Passo = 20;
constexpr int PassoGrande = 32;
constexpr int Bordo = 2;
constexpr int InizioFila = 10 * Passo + 10;
constexpr QSize DimensioneGriglia{24 * Passo + 2 * Bordo, InizioFila + PassoGrande + 2 * Bordo};
constexpr int UltimoIndice = 255;

QRect Casella(int indice)
{
    QRect casella;
    if (indice >= 10 && indice < 250) {
        // Full strength in the middle; the even shades darken upwards, the odd ones are paler and go downwards.
        const int sfumatura = indice % 10;
        // Index 37 is in column 37 / 10 - 1 = 2 with shade 7, hence row 5 + 3 = 8; with the border
        // added its corner is (42, 162).
        const int riga = sfumatura % 2 == 0 ? 4 - sfumatura / 2 : 5 + sfumatura / 2;
        casella = {(indice / 10 - 1) * Passo, riga * Passo, Passo, Passo};
    } else {
        // Indices 1 to 9 take places 0 to 8, and 250 to 255 take 9 to 14: 15 swatches of 32 span
        // the same 480 pixels as 24 columns of 20.
        casella = {(indice < 10 ? indice - 1 : indice - 241) * PassoGrande, InizioFila, PassoGrande, PassoGrande};
    }
    return casella.translated(Bordo, Bordo);
}

std::optional<int> IndiceIn(QPoint punto)
{
    for (int indice = 1; indice <= UltimoIndice; ++indice)
        if (Casella(indice).contains(punto))
            return indice;
    return std::nullopt;
}

float Frazione(double valore, double inizio, double lunghezza)
{
    // Clamping lets a drag go on outside the widget: the value then stays at the nearest end.
    return static_cast<float>(std::clamp((valore - inizio) / lunghezza, 0.0, 1.0));
}

} // namespace

GrigliaColori::GrigliaColori()
{
    setFixedSize(DimensioneGriglia);
    setMouseTracking(true);
}

void GrigliaColori::Evidenzia(std::optional<int> indice)
{
    m_scelto = indice;
    update();
}

void GrigliaColori::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    for (int indice = 1; indice <= UltimoIndice; ++indice) {
        const QRect casella = Casella(indice).adjusted(1, 1, -1, -1);
        if (indice == m_scelto || indice == m_sorvolato) {
            // The frame reaches one pixel into the neighbouring cells, which is just the margin
            // they leave unpainted, so the painting order does not matter.
            pittore.fillRect(casella.adjusted(-2, -2, 2, 2),
                             indice == m_scelto ? palette().text() : palette().highlight());
            pittore.fillRect(casella, Qt::white);
        } else {
            pittore.fillRect(casella, QColor(AQRgb(ColoreDaIndice(indice))).darker(125));
        }
        pittore.fillRect(casella.adjusted(1, 1, -1, -1), QColor(AQRgb(ColoreDaIndice(indice))));
    }
}

void GrigliaColori::mouseMoveEvent(QMouseEvent* evento)
{
    Sorvola(IndiceIn(evento->pos()));
}

void GrigliaColori::mousePressEvent(QMouseEvent* evento)
{
    if (const auto indice = IndiceIn(evento->pos()))
        AllaScelta(*indice);
}

void GrigliaColori::leaveEvent(QEvent*)
{
    Sorvola(std::nullopt);
}

void GrigliaColori::Sorvola(std::optional<int> indice)
{
    // The exchange stores the new index and yields the old one, so moves within one swatch neither
    // call back nor repaint.
    if (std::exchange(m_sorvolato, indice) == indice)
        return;
    AlPassaggio(indice);
    update();
}

SpettroColori::SpettroColori(Colore iniziale)
{
    setMinimumSize(DimensioneGriglia);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
    QColor(AQRgb(iniziale)).getHsvF(&m_tonalita, &m_saturazione, &m_luce);
    m_tonalita = std::max(m_tonalita, 0.0F); // a grey has none
}

QRectF SpettroColori::Spettro() const
{
    return rect().adjusted(Bordo, Bordo, -44, -Bordo);
}

QRectF SpettroColori::Gradazioni() const
{
    return rect().adjusted(width() - 30, Bordo, -Bordo, -Bordo);
}

void SpettroColori::paintEvent(QPaintEvent*)
{
    const QRectF spettro = Spettro();
    const QRectF gradazioni = Gradazioni();
    QLinearGradient tinta(spettro.topLeft(), spettro.topRight());
    // White to full hue across, then transparent to black downwards, gives saturation along x and
    // value along y.
    tinta.setStops({{0, Qt::white}, {1, QColor::fromHsvF(m_tonalita, 1, 1)}});
    QLinearGradient ombra(spettro.topLeft(), spettro.bottomLeft());
    ombra.setStops({{0, Qt::transparent}, {1, Qt::black}});
    QLinearGradient iride(gradazioni.topLeft(), gradazioni.bottomLeft());
    for (int sesto = 0; sesto <= 6; ++sesto)
        iride.setColorAt(sesto / 6.0, QColor::fromHsv(sesto * 60 % 360, 255, 255));

    QPainter pittore(this);
    pittore.fillRect(spettro, tinta);
    pittore.fillRect(spettro, ombra);
    pittore.fillRect(gradazioni, iride);

    pittore.setRenderHint(QPainter::Antialiasing);
    const QPointF scelto = spettro.bottomLeft() + QPointF(m_saturazione * spettro.width(), -m_luce * spettro.height());
    const double riga = gradazioni.top() + m_tonalita * gradazioni.height();
    for (const QPen& penna : {QPen(Qt::black, 3), QPen(Qt::white, 1.5)}) {
        pittore.setPen(penna);
        pittore.drawEllipse(scelto, 5, 5);
        pittore.drawRect(QRectF(gradazioni.left(), riga - 2.5, gradazioni.width(), 5));
    }
}

void SpettroColori::mousePressEvent(QMouseEvent* evento)
{
    // Decided once for each press, so a drag that strays over the other part keeps changing what
    // it began with. The gap between the two counts as the field.
    m_sulleGradazioni = evento->position().x() >= Gradazioni().left();
    mouseMoveEvent(evento);
}

void SpettroColori::mouseMoveEvent(QMouseEvent* evento)
{
    const QRectF spettro = Spettro();
    const float altezza = Frazione(evento->position().y(), spettro.top(), spettro.height());
    if (m_sulleGradazioni) {
        m_tonalita = altezza;
    } else {
        m_saturazione = Frazione(evento->position().x(), spettro.left(), spettro.width());
        m_luce = 1 - altezza;
    }
    AllaScelta(DaQRgb(QColor::fromHsvF(m_tonalita, m_saturazione, m_luce).rgb()));
    update();
}

} // namespace korvine
