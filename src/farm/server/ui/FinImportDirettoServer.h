// The touch-screen dialog between the office and the machines' folders on the software server.
#pragma once

namespace korvine {

enum class ModoImportServer {
    Mappe = 1,       ///< Uploads field maps, and deletes files there.
    Lavorazioni = 2, ///< Downloads one machine's work and hands it to the job manager.
    Macchine = 3,    ///< Edits the customer's machine list.
    TempoReale = 4   ///< Draws today's work of every machine, every few minutes.
};

void MostraImportDirettoServer(ModoImportServer modo);

} // namespace korvine
