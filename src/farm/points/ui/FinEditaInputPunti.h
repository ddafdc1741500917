// The editor of the current job's points, which is also the frame of every import. Its Annulla undoes all.
#pragma once

namespace korvine {

void EditaPuntiLavoro();
/// The editor with the panel of one of `FormatiImportazione`.
void MostraImportazione(int modo);
/// Asks for the format first.
void ImportaDatiPunti();

} // namespace korvine
