// The job's points as the GPS section shows them, and the measures of the outline that they make.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Rettangolo.h"

#include <QList>

namespace korvine {

/// Cheap to copy.
class PercorsoGPS {
public:
    /// Planting and pivot points are listed, but the path passes them by.
    void Aggiungi(const PuntoLavoro& punto);

    const QList<VerticeLavoro>& Punti() const { return m_punti; }
    const Rettangolo& Ingombro() const { return m_ingombro; }
    double LunghezzaPercorso() const { return m_lunghezza; }
    /// Of the path closed on its first point.
    double AreaPercorso() const { return std::abs(m_doppiaArea) / 2; }
    /// The highest number among the names, and at least 0.
    qint64 Contatore() const { return m_contatore; }

private:
    QList<VerticeLavoro> m_punti;
    Rettangolo m_ingombro;
    std::optional<Punto2D> m_partenza;
    Punto2D m_arrivo; ///< From the start: products of UTM coordinates would lose the area.
    double m_lunghezza = 0;
    double m_doppiaArea = 0;
    qint64 m_contatore = 0;
};

/// Shows a failure, and then gives no points.
PercorsoGPS CaricaPuntiLavoroGPS();

} // namespace korvine
