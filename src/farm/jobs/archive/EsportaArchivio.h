// Reports and exports of some jobs of the archive. Each shows its failures.
#pragma once

#include "farm/jobs/RecordLavoro.h"

namespace korvine {

class Tabella;

/// A block of lines for each job; the PDF's titles stand between rules.
QStringList RapportoLavori(const std::vector<SchedaLavoro>& lavori, bool perPdf);

/// Saves the report in the folder of text files, and opens it in the editor.
void StampaLavori(const std::vector<SchedaLavoro>& lavori);
void CreaPDFLavori(const std::vector<SchedaLavoro>& lavori);

/// Every field of the jobs, which were read from that table, for the spreadsheet program.
void EsportaLavoriInExcel(const Tabella& archivio, const std::vector<SchedaLavoro>& lavori);
/// Name, worked area and hours, for the maker's log viewer.
void EsportaIndustria40(const std::vector<SchedaLavoro>& lavori);

} // namespace korvine
