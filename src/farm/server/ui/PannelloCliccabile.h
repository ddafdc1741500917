// A framed panel whose background and captions answer a click.
#pragma once

#include <QFrame>
#include <QMouseEvent>

#include <functional>

namespace korvine {

class PannelloCliccabile : public QFrame {
public:
    PannelloCliccabile(const QString& nome, std::function<void()> alClic) : m_alClic(std::move(alClic))
    {
        setObjectName(nome);
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    /// Controls inside take their own clicks; what reaches the panel fell on its background or a label.
    void mousePressEvent(QMouseEvent* evento) override { evento->accept(); }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            m_alClic();
    }

private:
    std::function<void()> m_alClic;
};

} // namespace korvine
