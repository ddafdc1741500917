// The fits that place a picture, or the whole drawing, on known points.
#pragma once

#include "cad/raster/Immagini.h"
#include "platform/Esito.h"

#include <span>

namespace korvine {

struct OpzioniRototraslazione {
    bool Conforme = true; ///< Otherwise rigid: the scale stays 1.
    bool Ponderata = false;
};

struct Rototraslazione {
    Punto2D Origine;
    double Angolo = 0; ///< Counter-clockwise, from 0 to a full turn.
    double Scala = 0;
    double ScalaPotenziale = 0; ///< That of the conformal fit.
};

Punto2D ApplicaRototraslazione(const Rototraslazione& moto, Punto2D punto);

/// The least-squares fit that carries each point's `Immagine` to its `Reale`.
Risultato<Rototraslazione> CalcolaRototraslazioneBaricentrica(std::span<const InfoImgPtCal> punti,
                                                              OpzioniRototraslazione opzioni);

/// Carries every entity along, as one operation that undo takes back whole.
void RototraslaDisegno(const Rototraslazione& moto);

struct CalibrazioneParametri {
    Punto2D Origine;
    Punto2D Scala;
    double Rotazione = 0; ///< Clockwise, from 0 to a full turn.
};

/// The first point anchors the picture, the second lies due east of it, and the third gives the two scales.
Risultato<CalibrazioneParametri> CalcolaCalibrazioneParametri(const std::array<InfoImgPtCal, 3>& punti);

} // namespace korvine
