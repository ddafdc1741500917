// The commands, menu items and hooks of the images and the calibrations.
#pragma once

#include "cad/core/Comando.h"
#include "cad/raster/Immagini.h"

#include <functional>

namespace korvine {

inline constexpr Comando CalibrazioneProiettiva{712};
inline constexpr Comando SpostaImmagine{2001};

/// Lets the user choose a known point, and gives its name and real position.
using SceltaPuntoNoto = std::function<std::optional<InfoImgPtCal>()>;

void RegistraComandiRaster(SceltaPuntoNoto scegliPunto);

} // namespace korvine
