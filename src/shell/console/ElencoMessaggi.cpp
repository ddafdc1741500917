#include "shell/console/ElencoMessaggi.h"

#include <QScrollBar>

namespace korvine {

namespace {

constexpr int MargineLaterale = 8;
constexpr int MargineVerticale = 3;

} // namespace

ElencoMessaggi::ElencoMessaggi()
{
    setObjectName("Messaggio");
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
}

QStringList& ElencoMessaggi::Modifica()
{
    m_cambiato = true;
    return m_righe;
}

void ElencoMessaggi::Sincronizza()
{
    if (std::exchange(m_cambiato, false))
        VaiInFondo();
}

QSize ElencoMessaggi::sizeHint() const
{
    return DimensioniPer(4);
}

QSize ElencoMessaggi::minimumSizeHint() const
{
    return DimensioniPer(1);
}

void ElencoMessaggi::paintEvent(QPaintEvent*)
{
    QPainter pittore(viewport());
    const QColor attuale = palette().color(QPalette::Text);
    QColor passato = attuale;
    passato.setAlpha(170);

    // From the bottom up, so that the prompt is always just above the command line.
    QRect posto(MargineLaterale, viewport()->height() - MargineVerticale - AltezzaRiga(),
                viewport()->width() - 2 * MargineLaterale, AltezzaRiga());
    const qsizetype fine = std::min<qsizetype>(verticalScrollBar()->value() + RigheInVista(), m_righe.size());
    for (qsizetype i = fine - 1; i >= 0 && posto.top() >= 0; --i, posto.translate(0, -AltezzaRiga())) {
        pittore.setPen(i == m_righe.size() - 1 ? attuale : passato);
        pittore.drawText(posto, Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(m_righe.at(i), Qt::ElideMiddle, posto.width()));
    }
}

void ElencoMessaggi::resizeEvent(QResizeEvent*)
{
    VaiInFondo();
}

int ElencoMessaggi::AltezzaRiga() const
{
    return fontMetrics().height() + 2;
}

int ElencoMessaggi::RigheInVista() const
{
    return std::max(1, (viewport()->height() - MargineVerticale) / AltezzaRiga());
}

QSize ElencoMessaggi::DimensioniPer(int righe) const
{
    return {200, righe * AltezzaRiga() + 2 * (MargineVerticale + frameWidth())};
}

void ElencoMessaggi::VaiInFondo()
{
    QScrollBar& barra = *verticalScrollBar();
    barra.setPageStep(RigheInVista());
    barra.setRange(0, std::max(0, static_cast<int>(m_righe.size()) - RigheInVista()));
    barra.setValue(barra.maximum());
    viewport()->update();
}

} // namespace korvine
