// The cartography sheets of the current job: new drawings laid out for printing, saved at once as DXF.
#pragma once

#include "geometry/Poligono.h"
#include "platform/Colore.h"
#include "platform/Esito.h"

#include <QString>

#include <functional>
#include <optional>

namespace korvine {

/// What the sheet dialog hands to the sheets.
struct ParametriTavola {
    bool Descrizione = true;
    bool Data = false;
    bool AreaPiana = true;
    bool AreaMq = true;
    bool AreaHa = false;
    double DistanzaRighe = 50;
    int CellePerRiga = 99;      ///< Below 1 counts as 1.
    double AltezzaTitolo = 1.8; ///< Millimetres on paper.
    int Scala = 1000;
    bool Colori = true; ///< The overlaid sheet's coloured areas and pivots.
    /// What the side-by-side sheet draws of each survey beside its triangles: the points that have a height, with
    /// their texts, and the outline and the limits as polylines.
    bool Punti = false;
    bool PolilineaContorni = true;

    /// In drawing units.
    double AltezzaTesto() const { return Scala * AltezzaTitolo / 1000; }
};

/// The title of each cell of the side-by-side sheet.
QString TitoloCella(const ParametriTavola& parametri);

/// One cell for each survey of the job, in rows: its triangles, its outline and a title; stores the job's area and
/// perimeter first, for the titles. Saved as "TAV_AFF_" + job. False when the user kept the current drawing or a table
/// of the job could not be read, which leaves the drawing and the sheet saved last as they were.
bool DisegnaTavolaAffiancata(const ParametriTavola& parametri);
/// The areas of the last prescription map and the job's pivots. Saved as "TAV_SOVR_" + job.
bool DisegnaTavolaSovrapposta(const ParametriTavola& parametri);

/// Writes the settings that draw the sheet (`impostazioni`), then draws and saves the overlaid sheet, or the one side
/// by side, in one change with them and with the job's measures that its titles show: a kill never leaves the new
/// settings beside the sheet before. False, having said why, when anything failed, which leaves all as it was.
bool SalvaTavola(bool sovrapposta, const ParametriTavola& parametri, const std::function<Esito()>& impostazioni);

/// The colour at `valore` between `basso` (the first colour) and `alto` (the second).
Colore ColoreIntermedio(int basso, int alto, Colore primo, Colore secondo, double valore);
/// Of a polygon of a prescription map, by its attributes "DN=" or "rate="; nothing when the value is empty. A rate
/// other than 50, 100 or 250 takes the blend of the two it lies between. Throws `Errore` when the value is no number.
std::optional<Colore> ColorePoligono(const CPolig& poligono);
/// An area on layer AREA for each polygon of the last prescription map that has three vertices; the rates other than
/// 50, 100 and 250 are named.
void DisegnaPoligoniPrescrizione();

} // namespace korvine
