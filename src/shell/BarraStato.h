// The status bar: the pointer's coordinates, the entity counts or the gauge, and the current job.
#pragma once

#include "geometry/Punto.h"

#include <QElapsedTimer>
#include <QStatusBar>

#include <optional>

class QLabel;
class QProgressBar;
class QStackedWidget;

namespace korvine {

class BarraStato : public QStatusBar {
public:
    BarraStato();

    /// `punto` is the world point to show, if there is one yet.
    void Sincronizza(std::optional<Punto2D> punto);

    /// Paints the gauge at once, but only when the work has lasted long enough to be worth it: tells whether it did.
    bool MostraAvanzamento(int percentuale);
    void NascondiAvanzamento();

protected:
    void changeEvent(QEvent* evento) override;

private:
    /// The texts that the fields are sized for: the coordinate format in use and the translated counts and job.
    struct Modelli {
        QString Coordinate, Oggetti, Lavoro;
        bool operator==(const Modelli&) const = default;
    };
    void AdattaCampi();

    Modelli m_modelli;
    QLabel* m_coordinate;
    QLabel* m_oggetti;
    QLabel* m_lavoro;
    QProgressBar* m_barra;
    QStackedWidget* m_oggettiOBarra;
    QElapsedTimer m_durata;
    qint64 m_prossimoDisegno = 0;
};

} // namespace korvine
