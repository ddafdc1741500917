// The window that shows the progress of a long job. Logic opens it through `Attesa`.
#pragma once

#include "cad/widgets/Dialogo.h"
#include "platform/EventiInAttesa.h"

#include <optional>

class QProgressBar;

namespace korvine {

class TFinAttesa : public Dialogo {
public:
    TFinAttesa();

    /// Shows the state at once, although the caller does not return to the event loop.
    void Mostra(const StatoAttesa& stato);

    /// Only the job closes this window; Esc stops a job that can be stopped.
    void reject() override;

private:
    QLabel* m_messaggio = nullptr;
    QProgressBar* m_barra;
    QPushButton* m_annulla = nullptr;
    std::function<void()> m_alAnnulla;
    /// While the window can stop its job, it takes the input that every other window is denied.
    std::optional<InputInAttesa> m_input;
};

} // namespace korvine
