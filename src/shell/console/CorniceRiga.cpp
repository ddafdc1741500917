#include "shell/console/CorniceRiga.h"

#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace korvine {

CorniceRiga::CorniceRiga(QLineEdit& riga) : m_riga(riga)
{
    setAutoFillBackground(true);
    setSizePolicy(riga.sizePolicy());
    riga.setParent(this);
    riga.installEventFilter(this);
    Misura();
}

/// What the line asks for with its frame, and how thick that frame is.
void CorniceRiga::Misura()
{
    m_riga.setFrame(true);
    m_riga.setTextMargins({});
    m_riga.ensurePolished();
    m_suggerita = m_riga.sizeHint();
    m_minima = m_riga.minimumSizeHint();
    m_riga.setFrame(false);
    m_spessore = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    updateGeometry();
    m_riga.setTextMargins(-m_spessore, 0, -m_spessore, 0);
    PosaRiga();
    m_aspetto = {};
    update();
}

/// The panel that the line's style draws for it with its frame, kept while nothing that it shows changes.
const QPixmap& CorniceRiga::Pannello()
{
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&m_riga);
    opzioni.rect = rect();
    opzioni.lineWidth = m_spessore;
    opzioni.state |= QStyle::State_Sunken;
    if (m_riga.isReadOnly())
        opzioni.state |= QStyle::State_ReadOnly;
    const Aspetto aspetto{size(), devicePixelRatioF(), static_cast<int>(opzioni.state), opzioni.palette.cacheKey(),
                          opzioni.direction};
    if (aspetto != m_aspetto) {
        m_aspetto = aspetto;
        m_pannello = QPixmap(size() * devicePixelRatioF());
        m_pannello.setDevicePixelRatio(devicePixelRatioF());
        m_pannello.fill(Qt::transparent);
        QPainter pittore(&m_pannello);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opzioni, &pittore, this);
    }
    return m_pannello;
}

void CorniceRiga::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.drawPixmap(0, 0, Pannello());
}

void CorniceRiga::resizeEvent(QResizeEvent*)
{
    PosaRiga();
}

/// Within the panel's plain base, that of the focus ring too, with its text where the framed line had it.
void CorniceRiga::PosaRiga()
{
    const int margine = 2 * m_spessore;
    m_riga.setGeometry(rect().marginsRemoved({margine, margine, margine, margine}));
}

bool CorniceRiga::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange: Misura(); break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ReadOnlyChange: update(); break;
    default: break;
    }
    return false;
}

} // namespace korvine
