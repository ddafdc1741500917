/*
 * Pumps the event queue at intervals during a long job, with a temporary filter that records Esc
 * and swallows other input.
 */
#include "cad/widgets/TastoEsc.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>

namespace korvine {
namespace {

constexpr int IntervalloControllo = 30; // milliseconds

/// Keeps input from every window, so that nothing starts under the running job.
struct FiltroEsc : QObject {
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
            Premuto = true;
        if (evento->type() == QEvent::Close) {
            // A window closed now could take away what the job still uses.
            evento->ignore();
            return true;
        }
        return evento->isInputEvent() || evento->type() == QEvent::Shortcut;
    }

    bool Premuto = false;
};

} // namespace

bool EscPremuto()
{
    static QDeadlineTimer prossimo;
    // A default timer has already expired, so the first call looks at once. Keys pressed before
    // the next look wait in the queue.
    if (!prossimo.hasExpired())
        return false;
    FiltroEsc filtro;
    qApp->installEventFilter(&filtro);
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    prossimo.setRemainingTime(IntervalloControllo);
    return filtro.Premuto;
}

} // namespace korvine
