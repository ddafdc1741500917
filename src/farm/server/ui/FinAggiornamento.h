// The small animated window that stays in front while an update downloads.
#pragma once

#include <chrono>
#include <functional>

namespace korvine {

/// Runs `lavoro` on a worker thread of its own while a second one turns the picture every `periodo`, and closes
/// itself within two periods of the work's end. It cannot be closed before.
void MostraFinAggiornamento(const std::function<void()>& lavoro,
                            std::chrono::milliseconds periodo = std::chrono::seconds(1));

} // namespace korvine
