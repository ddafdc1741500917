// The two report files of a planting count, in the text output folder: job + "_EXCEL_PPX.TXT", with tabs for a
// spreadsheet, and job + "_REPORT_PPX.TXT", in aligned columns.
#pragma once

#include "farm/fieldlayout/computo/ComputoSesto.h"

#include <QStringList>

namespace korvine {

/// The lines of the spreadsheet file or, `allineate`, those of the report, its tabs not yet expanded.
QStringList CompilaReportComputo(const CCompSesto& computo, bool allineate);

QString FileFoglioComputo();
QString FileReportComputo();

/// Writes both files, after asking to close a spreadsheet file that cannot be replaced. Shows what went wrong, and
/// writes nothing without the output folder.
void ScriviReportComputo(const CCompSesto& computo);

} // namespace korvine
