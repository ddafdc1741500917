// The job manager's buttons that bring jobs in and send files out.
#pragma once

namespace korvine {

void RegistraAzioniImportazione();

} // namespace korvine
