// What the layout window does: the reference points picked in the drawing, the confirmation that checks the
// spacings and computes the layout, and the removal of a stored layout.
#pragma once
#include "farm/fieldlayout/ImpostazioniSesto.h"

#include <functional>

namespace korvine {

/// What the window shows and edits; it outlives the window while points are picked in the drawing.
struct DatiFinSesto {
    ImpostazioniSesto Valori; ///< The spacings as typed; P1, P2 and P3 as picked.
    bool PuntiScelti = false; ///< All three points are known.
    bool SestoEsistente = false;
};

/// Hides nothing itself: the window closes first, and `riapri` opens it again when the points are picked, or the
/// right button stops the picking. Each point is stored 1 mm east and north of where it was snapped.
void AvviaSceltaRiferimenti(DatiFinSesto& dati, std::function<void()> riapri);

/// P3 a quarter turn counter-clockwise from P2 about P1, from the snapped points.
Punto2D TerzoPuntoSesto(Punto2D primo, Punto2D secondo);

/// The row spacing of a hexagonal layout, as the window shows it: two decimals.
QString DistanzaFileEsagonale(double distanzaPali);

enum class EsitoConferma { Rimani, Chiudi };

/// Checks the spacings and how many points they make, asks before replacing a stored layout, saves the settings,
/// computes and draws the layout, and on request stores it with its reports. A bad spacing or outline keeps the
/// stored layout and the window.
EsitoConferma ConfermaSesto(DatiFinSesto& dati);

/// Computes and draws the layout, asks whether to keep it, and then stores the points in place of the job's earlier
/// ones, with `impostazioni`, and writes the reports. False when it cannot be computed.
bool EseguiSestoContorno(CCreaSesto& sesto, const ImpostazioniSesto& impostazioni);

/// Deletes the automatic planting points, and draws the plan again.
void EliminaSestoImpianto();

void RegistraPassiRiferimentiSesto();

} // namespace korvine
