// The two controls of the colour dialog that are picked with the mouse.
#pragma once

#include "platform/Colore.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace korvine {

/// A swatch for each colour index: a column for each hue, and below them the named colours and the greys.
class GrigliaColori : public QWidget {
public:
    GrigliaColori();

    void Evidenzia(std::optional<int> indice);

    std::function<void(int)> AllaScelta;
    std::function<void(std::optional<int>)> AlPassaggio;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent*) override;

private:
    void Sorvola(std::optional<int> indice);

    std::optional<int> m_scelto;
    std::optional<int> m_sorvolato;
};

/// The shades of one hue, from white and black, beside a strip of all hues.
class SpettroColori : public QWidget {
public:
    explicit SpettroColori(Colore iniziale);

    std::function<void(Colore)> AllaScelta;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QRectF Spettro() const;
    QRectF Gradazioni() const;

    // Each from 0 to 1.
    float m_tonalita = 0;
    float m_saturazione = 0;
    float m_luce = 0;
    bool m_sulleGradazioni = false; ///< where the drag began
};

} // namespace korvine
