// The ruler above the editor's text, whose three markers set the paragraph's indents.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

class QTextEdit;

namespace korvine {

class Righello : public QWidget {
public:
    explicit Righello(QTextEdit& testo);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    enum Indice { FirstInd, LeftInd, RightInd };

    /// Where an unindented line starts and ends.
    double Inizio() const;
    double Fine() const;
    std::array<double, 3> Posizioni() const;

    QTextEdit& m_testo;
    std::optional<Indice> m_trascinato;
    double m_puntatore = 0;
};

} // namespace korvine
