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

void AvviaCalibrazioneVettoriale(const SceltaPuntoNoto& scegliPunto);

} // namespace korvine
