// The frame of the command line, painted apart from the line. The line repaints all of itself at every key, and
// stroking its rounded, anti-aliased frame each time cost more than the rest of a keystroke.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <tuple>

class QLineEdit;

namespace korvine {

/// Holds the line, frameless, in a frame that looks as its own did, of the same size, with the text in the same place,
/// following its focus and state. The frame is drawn once for each look and copied after that.
class CorniceRiga : public QWidget {
public:
    explicit CorniceRiga(QLineEdit& riga);

    QSize sizeHint() const override { return m_suggerita; }
    QSize minimumSizeHint() const override { return m_minima; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Misura();
    void PosaRiga();
    const QPixmap& Pannello();

    QLineEdit& m_riga;
    int m_spessore = 0;
    QSize m_suggerita;
    QSize m_minima;
    /// What the panel was drawn for: its size, scale, state, colours and direction.
    using Aspetto = std::tuple<QSize, qreal, int, qint64, Qt::LayoutDirection>;
    QPixmap m_pannello;
    Aspetto m_aspetto;
};

} // namespace korvine
