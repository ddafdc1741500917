// Pan and zoom. They change the view alone, and the command that they interrupt goes on afterwards.
#pragma once

namespace korvine {

struct OpzioniZoomEstensione {
    bool Annullabile = true;
    bool Tutto = false;     ///< Frozen entities and hidden images count too.
    bool Calcolate = false; ///< `EstensioniDisegno` already hold all of the drawing, as reading a file leaves them.
};

/// Centres the drawing in the view, with a small margin.
void EseguiZoomEstensione(const OpzioniZoomEstensione& opzioni);
void ZoomEstensione();
void ZoomTutto();

void ZoomIn();
void ZoomOut();
void ZoomPrecedente();

void AvviaComandoZoomFinestra();
void AvviaComandoPan();

void RegistraComandiZoom();

} // namespace korvine
