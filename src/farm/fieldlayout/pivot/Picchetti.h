// The stake-out points of the pivots: job points named "PIVOT" + pivot + "_C" for the centre and "_1", "_2"... on
// the circle, described "PIVOT0" and "PIVOT1".
#pragma once

#include "farm/fieldlayout/pivot/Pivot.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {

/// The section [PIVOT] of Korvine.ini, with the window geometry of the manager.
struct ImpostazioniPicchetti {
    bool Centro = true;
    bool Circonferenza = true;
    QString Numero = "8"; ///< Of the points on each circle, as typed: anything but a whole number above 0 gives none.
};

ImpostazioniPicchetti LeggiImpostazioniPicchetti();
Esito SalvaImpostazioniPicchetti(const ImpostazioniPicchetti& impostazioni);

/// For each pivot, its centre and then the circle from due east, counter-clockwise.
std::vector<NuovoPunto> PuntiPicchetto(const CPivot& lista, const ImpostazioniPicchetti& impostazioni);
/// Those of the current job's pivots, apart from the places that already have a point. Gives the number added.
Risultato<int> AggiungiPicchettiPivot(const ImpostazioniPicchetti& impostazioni);
/// CREA PICCHETTAMENTO confirmed: the settings, the points and the plan that shows them, as one change. Gives the
/// number added.
Risultato<int> CreaPicchettamento(const ImpostazioniPicchetti& impostazioni);

/// Whether the point stakes out that pivot: "PIVOT" + name + "_", then "C" or digits only.
bool PicchettoDelPivot(const QString& nomePunto, const QString& nomePivot);
/// Whether the point stakes out the pivot `indice` of the list: named for it and, where other pivots of the list bear
/// that name too (a job may hold such), lying on its centre or circle and nearer to it than to theirs. A tie keeps the
/// point, and so does a place on none of them.
bool PicchettoDiQuestoPivot(const PuntoLavoro& punto, const CPivot& lista, std::size_t indice);
/// The points of the pivot `indice` of the list, and none of another pivot's. Gives the number deleted.
Risultato<int> EliminaPicchettiPivot(const CPivot& lista, std::size_t indice);
/// Every point whose description begins with "PIVOT", in that case. Unless silent, asks first and redraws the plan.
void EliminaPuntiPicchettoPivot(bool silenzioso);

} // namespace korvine
