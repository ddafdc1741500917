// The two report files of a planting layout: one for a spreadsheet, one for printing, and the menu items that open
// them.
#pragma once
#include "farm/fieldlayout/Sesto.h"
#include "farm/jobs/ContornoLavoro.h"

#include <QStringList>

namespace korvine {

struct DatiReportSesto {
    QString Lavoro;
    MisureContorno Misure;
    bool SoloInLavoro = false; ///< Count only the points that the rebuild found in the job.
    bool PaliTestata = false;  ///< The job has end posts: add their groups.
};

/// The report's lines, with their fields separated by tabs.
QStringList RigheReportSesto(const CCreaSesto& sesto, const DatiReportSesto& dati);

QString FileReportExcel(const QString& lavoro);
QString FileReportStampa(const QString& lavoro);

/// Writes a sheet for the spreadsheet program. While that fails, as where the program holds it, the user is told why
/// and asked to try again; false once the user gives up.
bool ScriviFoglioExcel(const QString& file, const QStringList& righe);

/// Writes both files for the current job: of `sesto`, or of the job's layout rebuilt from its settings, with its end
/// posts, when there is none.
EsitoSesto EsportaReportSesto(const CCreaSesto* sesto);

// The menu items; printing writes the files again first.
void ApriReportSestoExcel();
void StampaReportSesto();
void CreaPDFReportSesto();

} // namespace korvine
