// What the guidance screen says about the receiver and the job.
#pragma once

#include "farm/gps/StatoSezione.h"

#include <QColor>

namespace korvine {

/// 45°30'0.0000"
QString FormattaGradiSessagesimali(double gradi);
/// The lines of the satellite page, which are in English whatever the language; "-" stands for what no sentence gave.
QStringList RigheInfoGPS(const TStrumento& strumento);

/// Black, maroon or red as the horizontal precision gets worse for the model; nothing for an unknown model, and
/// while no sentence gave the precision.
std::optional<QColor> ColorePrecisioneGPS(const TStrumento& strumento);

} // namespace korvine
