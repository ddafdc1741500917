// The job file by which the machine guidance system drives the rows of a planting layout and warns at each point.
#pragma once
#include "farm/fieldlayout/Sesto.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace korvine {

/// The lines of the file for a rebuilt layout: every row that meets the outline is a pass, and every point that is
/// still in the job a warning.
QStringList RigheGuidaSesto(const CCreaSesto& sesto, const QString& lavoro, QDate data, QTime ora);

/// Asks whether the rows run parallel, rebuilds the job's layout from its settings and writes the file. Tells the
/// user when the job holds no layout, or the file cannot be written.
void SalvaSestoPerGuida(const QString& percorso);

/// The save dialog, then the file.
void EsportaSestoPerGuida();

} // namespace korvine
