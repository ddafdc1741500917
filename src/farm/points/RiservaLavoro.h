// Everything that a window of the job's points does to the job, held as one change until the window closes.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "platform/Giornale.h"

#include <optional>

namespace korvine {

/// The files of the current job, its tables' code page and the jobs archive are named in a journal when the window
/// opens: Ok keeps what was done since, Annulla puts every one of them back at once, and a kill or a power loss before
/// either leaves the journal, which the next start takes back.
class RiservaLavoro {
public:
    static Risultato<RiservaLavoro> Crea();
    RiservaLavoro(RiservaLavoro&&) noexcept = default;
    RiservaLavoro& operator=(RiservaLavoro&&) = delete;

    /// Keeps the changes. A failure to make them sure on disk puts the files back, and says why.
    Esito Conferma();
    /// Puts back every file as it was when the window opened, the current job too. Files that cannot be put back
    /// stay in the journal, which the next start and the next window try again; the reason names them.
    Esito Ripristina();

private:
    RiservaLavoro(Giornale giornale, DatiLavoro lavoro) : m_giornale(std::move(giornale)), m_lavoro(std::move(lavoro))
    {
    }

    std::optional<Giornale> m_giornale;
    DatiLavoro m_lavoro;
};

} // namespace korvine
