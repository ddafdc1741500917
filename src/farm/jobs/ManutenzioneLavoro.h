// Emptying, thinning out and deleting a job's data.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

namespace korvine {

// These work on the current job, and show their failures to the user.

/// Empties points, contours, layout limits and triangles, clears the outline's measures and drops the pivots: all of
/// them or, giving false, none.
bool CancellaDatiLavoro(bool chiedi);
/// The same without a word, for a change that stores the job's new data with it.
Esito SvuotaDatiLavoro();
/// Empties what the points made: contours and constraints, layout limits, triangles and the outline's measures. A
/// change that replaces the points runs it in its own `TuttoONiente`.
Esito SvuotaDerivatiDaiPunti();
bool LavoroSenzaPunti();

/// A filter lists the kinds of point that may go: "P" of a pivot, "M" planted by hand, "A" planted by the layout, "N"
/// any other. An empty one, or "*", allows all.
bool FiltroAmmette(const QString& filtro, const PuntoLavoro& punto);
/// Deletes the first point at that place, if the filter allows it, and gives its name.
std::optional<QString> EliminaPuntoACoordinate(const QString& filtro, Punto2D posizione);
/// Between two opposite corners, those at one of the places that the drawing shows a point at: a point that the plan
/// leaves out, as one of unknown height, is not the user's to delete unseen. Gives the number deleted.
int EliminaPuntiInFinestra(const QString& filtro, Punto2D angolo, Punto2D opposto, std::vector<Punto2D> disegnati);

/// Leaves the archive record and the drawing. A job that is in use loses nothing.
Esito EliminaFileLavoro(const QString& lavoro);
/// Technician and farm. Nothing happens unless both jobs are in the archive.
Esito CopiaDatiGeneraliLavoro(const QString& origine, const QString& destinazione);

} // namespace korvine
