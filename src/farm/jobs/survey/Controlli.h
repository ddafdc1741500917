// The checks of a job's points and contours. Each leaves a mark in the records at fault, by which the editors colour
// them, and appends a line for each fault to `messaggi`. The tables are the caller's, open for writing.
#pragma once

#include "cad/widgets/TastoEsc.h"
#include "platform/Esito.h"

#include <QStringList>

#include <functional>

namespace korvine {

class Tabella;

// The results of either check that say nothing of the faults.
inline constexpr int ControlloInterrotto = 255;
inline constexpr int ControlloNonEseguito = -1;
inline constexpr int ControlloFallito = -2;

enum DifettoPunti : int {
    NomiVuoti = 1,   ///< Mark "1".
    NomiDoppi = 2,   ///< Mark "2"; case does not tell names apart.
    PuntiUguali = 4, ///< Mark "4": at one place, and with one known height in common.
    StessoPosto = 8, ///< Mark "3": at one place, without.
};

/// Gives the sum of the kinds of fault found.
int ControllaPunti(Tabella& punti, QStringList& messaggi, const std::function<bool()>& escPremuto = EscPremuto);

/// Removes the points that repeat the first point at their place in every height.
Esito EliminaPuntiCoincidenti(Tabella& punti);

/// Copies the coordinates of the job's points into the segments, and gives 1 if any is at fault, else 0. The marks:
/// "1" unknown point, "2" unknown height field, "3" one point at both ends, "4" unknown kind, "7" unknown height and,
/// with `ancheLinee` and none of those, "5" coincident and "6" crossing segments of one height field.
/// `cartella`, when given, is the jobs folder that holds the job.
int ControllaContorniVincoli(const QString& lavoro, Tabella& contorni, bool ancheLinee, QStringList& messaggi,
                             const std::function<bool()>& escPremuto = EscPremuto, const QString& cartella = {});

} // namespace korvine
