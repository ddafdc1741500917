// The small animated window that stays in front while an update downloads.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace korvine {

/// Runs `lavoro` on a worker thread of its own while a second one turns the picture every `periodo`, and closes
/// itself as soon as the work ends. Annulla, or Esc, asks the work to stop through its token, and the window closes
/// once it has. False when the user stopped it.
bool MostraFinAggiornamento(const std::function<void(std::stop_token)>& lavoro,
                            std::chrono::milliseconds periodo = std::chrono::seconds(1));

} // namespace korvine
