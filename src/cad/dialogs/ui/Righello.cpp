/*
 * Draws a ruler across a text edit and lets the mouse drag the three indent markers of the
 * paragraph that holds the cursor. Marker positions are worked out afresh from that paragraph's
 * block format; during a drag, the pointer stands in for one of them. A press picks the marker,
 * moves only repaint, and the release converts the positions back into margins and merges them
 * into the text.
 */
#include "cad/dialogs/ui/Righello.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

namespace korvine {

namespace {
constexpr int Altezza = 22;
constexpr double MezzoIndice = 5;
constexpr double PassoTacche = 12;
constexpr int TacchePerTabulazione = 4;
} // namespace

Righello::Righello(QTextEdit& testo) : m_testo(testo)
{
    setObjectName("Ruler");
    setFixedHeight(Altezza);
    testo.setTabStopDistance(PassoTacche * TacchePerTabulazione);
    connect(&testo, &QTextEdit::cursorPositionChanged, this, [this] { update(); });
    connect(&testo, &QTextEdit::textChanged, this, [this] { update(); });
}

double Righello::Inizio() const
{
    return m_testo.viewport()->x() + m_testo.document()->documentMargin();
}

double Righello::Fine() const
{
    return m_testo.viewport()->geometry().right() - m_testo.document()->documentMargin();
}

std::array<double, 3> Righello::Posizioni() const
{
    const QTextBlockFormat paragrafo = m_testo.textCursor().blockFormat();
    const double sinistra = Inizio() + paragrafo.leftMargin();
    // In the order of Indice, which indexes it. The text indent counts from the left margin: start
    // 4, margin 24 and indent -12 put the first two at 16 and 28.
    std::array posizioni{sinistra + paragrafo.textIndent(), sinistra, Fine() - paragrafo.rightMargin()};
    if (m_trascinato)
        posizioni[*m_trascinato] = m_puntatore;
    return posizioni;
}

void Righello::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const double mezzo = Altezza / 2.0;
    pittore.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    pittore.drawLine(QLineF(Inizio(), mezzo, Fine(), mezzo));
    for (int i = 0; Inizio() + i * PassoTacche <= Fine(); ++i) {
        const double x = Inizio() + i * PassoTacche;
        pittore.drawLine(QLineF(x, mezzo, x, mezzo - (i % TacchePerTabulazione ? 2 : 6)));
    }
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(palette().highlight());
    const auto posizioni = Posizioni();
    for (const Indice indice : {FirstInd, LeftInd, RightInd}) {
        const double x = posizioni[indice];
        const double base = indice == FirstInd ? 3 : Altezza - 2;
        pittore.drawPolygon(QPolygonF({{x, mezzo}, {x - MezzoIndice, base}, {x + MezzoIndice, base}}));
    }
}

void Righello::mousePressEvent(QMouseEvent* evento)
{
    if (m_testo.isReadOnly())
        return;
    const auto posizioni = Posizioni();
    const bool sopra = evento->position().y() < Altezza / 2.0;
    // Where markers overlap the later match wins, so the right one yields to the one in the
    // pressed half.
    for (const Indice indice : {RightInd, sopra ? FirstInd : LeftInd})
        if (std::abs(posizioni[indice] - evento->position().x()) <= MezzoIndice + 2)
            m_trascinato = indice;
    mouseMoveEvent(evento);
}

void Righello::mouseMoveEvent(QMouseEvent* evento)
{
    // With the maximum outermost, a ruler too narrow for its margins still yields Inizio().
    m_puntatore = std::max(Inizio(), std::min(evento->position().x(), Fine()));
    update();
}

void Righello::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_trascinato)
        return;
    // Read before the reset, after which Posizioni() no longer counts the drag.
    const auto posizioni = Posizioni();
    m_trascinato.reset();
    QTextBlockFormat rientri;
    rientri.setLeftMargin(posizioni[LeftInd] - Inizio());
    // Dragging the left marker from 28 to 40 with the first at 28 gives -12, so the first line
    // stays put.
    rientri.setTextIndent(posizioni[FirstInd] - posizioni[LeftInd]);
    rientri.setRightMargin(Fine() - posizioni[RightInd]);
    m_testo.textCursor().mergeBlockFormat(rientri);
    update();
}

} // namespace korvine
