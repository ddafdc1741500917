// The window that shows the progress of a long job. Logic opens it through `Attesa`.
#pragma once

#include "cad/widgets/Dialogo.h"

class QProgressBar;

namespace korvine {

class TFinAttesa : public Dialogo {
public:
    TFinAttesa();

    /// Shows the state at once, although the caller does not return to the event loop.
    void Mostra(const StatoAttesa& stato);

    /// Only the job closes this window.
    void reject() override {}

private:
    QLabel* m_messaggio = nullptr;
    QProgressBar* m_barra;
};

} // namespace korvine
