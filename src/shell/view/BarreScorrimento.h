// The frame around the drawing view, with the two scroll bars that move it.
#pragma once

#include <QWidget>

class QScrollBar;

namespace korvine {

class BarreScorrimento : public QWidget {
public:
    /// Takes over `disegno`.
    explicit BarreScorrimento(QWidget* disegno);

    /// Shows or hides the bars as the settings say, with their thumbs where the view lies in the drawing.
    void Sincronizza();

private:
    QScrollBar* m_orizzontale;
    QScrollBar* m_verticale;
};

} // namespace korvine
