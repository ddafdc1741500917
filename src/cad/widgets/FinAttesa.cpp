/*
 * Shows the progress of a long task in a window that is updated from within the task itself. Each
 * call to `Mostra` refreshes the texts and the gauge, then lets Qt handle pending events, since
 * the task holds the thread meanwhile. A state with an `Annulla` action makes the window modal and
 * shows its button; one without leaves it modeless and deaf to input.
 */
#include "cad/widgets/FinAttesa.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace korvine {

namespace {
constexpr int DistanzaDalFondo = 40;
}

TFinAttesa::TFinAttesa() : Dialogo("FinAttesa", {}), m_barra(new QProgressBar)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing this window must not end the application if it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::WaitCursor);
    m_barra->setTextVisible(false);
    m_barra->setFixedHeight(fontMetrics().height() * 2 / 3);
    Componi({Scritta("Messaggio", {}).In(m_messaggio), Controllo("Barra", {}, m_barra).Larghezza(48)},
            {Pulsante("AnnullaButton", "Annulla", [this] { reject(); })});
    m_messaggio->setAlignment(Qt::AlignCenter);
    m_annulla = findChild<QPushButton*>("AnnullaButton");
    m_annulla->setCursor(Qt::ArrowCursor);
    m_annulla->hide();
}

void TFinAttesa::reject()
{
    // Esc arrives here too. The base `reject` is never called, so the window stays up until its
    // owner removes it or the mode changes.
    if (!m_alAnnulla)
        return;
    m_annulla->setEnabled(false);
    m_alAnnulla();
}

void TFinAttesa::Mostra(const StatoAttesa& stato)
{
    // Only a change between having and lacking an action matters here; a new action of the same
    // kind is taken over below without hiding the window.
    if (bool(stato.Annulla) != bool(m_alAnnulla)) {
        // Modality is set while the window is hidden.
        hide();
        setWindowModality(stato.Annulla ? Qt::ApplicationModal : Qt::NonModal);
        m_annulla->setVisible(bool(stato.Annulla));
        m_annulla->setEnabled(true);
        if (stato.Annulla)
            m_input.emplace();
        else
            m_input.reset();
    }
    m_alAnnulla = stato.Annulla;
    setWindowTitle(stato.Titolo);
    // A walk through a server cannot tell how far it has come: its gauge only shows that it goes on.
    m_barra->setMaximum(stato.Annulla && stato.Massimo == 0 ? 0 : std::max(stato.Massimo, 1));
    m_barra->setValue(std::clamp(stato.Valore, 0, m_barra->maximum()));
    // The window is placed again only when its text changes or it is hidden, so mere progress does
    // not move it.
    if (!isVisible() || m_messaggio->text() != stato.Testo) {
        m_messaggio->setText(stato.Testo);
        // Brings the size up to date with the new text before the frame is measured for centring.
        layout()->activate();
        const QWidget* davanti = FinestraInPrimoPiano();
        const QRect schermo = (davanti ? davanti : this)->screen()->availableGeometry();
        QRect posto = frameGeometry();
        posto.moveCenter(schermo.center());
        if (stato.InBasso)
            posto.moveBottom(schermo.bottom() - DistanzaDalFondo);
        move(posto.topLeft());
        show();
    }
    // Clicks are handled only when there is something to cancel. Socket events wait in either
    // case, so network handlers do not run in the middle of the task.
    QApplication::processEvents((m_alAnnulla ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) |
                                QEventLoop::ExcludeSocketNotifiers);
}

} // namespace korvine
