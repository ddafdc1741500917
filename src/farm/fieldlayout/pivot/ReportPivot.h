// What the pivot manager shows and prints of the pivots and of the ground they cover.
#pragma once

#include "farm/fieldlayout/pivot/Pivot.h"

#include <QStringList>

namespace korvine {

/// Seven lines on pivot `indice`: its name and note, then centre, radius, diameter, area and circumference.
QStringList ScriviDatiPivot(const CPivot& lista, int indice);
/// "Somma aree: 5027 mq (50 %)"; without the share when the job has no outline, whose area is then 0.
QString RigaSommaAree(const CPivot& lista, double areaLavoro);
/// The report: the totals, the cover of the outline when it has one, and each pivot's data. The title and the blank
/// line after it only when asked: a PDF has the title above.
QStringList RigheReportPivot(const CPivot& lista, double areaLavoro, bool conTitolo);
QString TitoloReportPivot();

} // namespace korvine
