// The image manager and the windows of the calibrations.
#pragma once

#include "cad/raster/ComandiRaster.h"

namespace korvine {

/// How the window of a calibration was left: for good, or to pick points on the drawing, after which it comes back.
enum class UscitaCalibrazione { Chiusa, SulDisegno };
using Calibrazione = UscitaCalibrazione (*)();

/// Shows the fields of `Gestione` as they stand, and over them the calibration, if one is given.
void MostraGestioneImmagini(Calibrazione calibrazione = nullptr);
std::optional<QString> ScegliImmagine(const QString& titolo);

// These calibrate the current image, which must exist.
UscitaCalibrazione MostraCalibrazioneNPunti();
UscitaCalibrazione MostraCalibrazioneParametri();
UscitaCalibrazione MostraCalibrazioneProiettiva();

/// After the points picked on the drawing: the calibration again and, once that is closed, the manager.
void RiprendiCalibrazione(const std::function<UscitaCalibrazione()>& mostra);

/// Asks for two values at once, each checked by its type letter ("F" a real number, "D" a date, "I" a whole number,
/// any other letter anything), and asks again after a refusal until both pass or the user gives up. The values are
/// changed only when the result is true.
bool InserisciDueValori(QChar tipo1, QString& valore1, QChar tipo2, QString& valore2, const QString& titolo,
                        const QString& messaggio, const QString& etichetta1, const QString& etichetta2);

void AvviaCalibrazioneVettoriale(const SceltaPuntoNoto& scegliPunto);

} // namespace korvine
