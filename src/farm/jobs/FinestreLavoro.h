// The windows that work on the current job, which every change of job closes first.
#pragma once

#include <QObject>

#include <functional>

namespace korvine {

/// `chiudi` stores what the window holds and closes it, or answers false where that cannot be done: the window then
/// stays, and so does the job. The entry goes with the window.
void RegistraFinestraDelLavoro(QObject& finestra, std::function<bool()> chiudi);

/// Called by `ApriLavoro` before the job changes; false when a window could not be closed.
bool ChiudiFinestreDelLavoro();

} // namespace korvine
