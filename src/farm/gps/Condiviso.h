// A value that several threads share.
#pragma once

#include "farm/gps/Tempo.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace korvine {

/// The value is reached only under its lock, so keep the functions short and copy out what takes long to use.
/// Qt's containers share their data with their copies: drop such a copy under the lock too.
template <class T>
class Condiviso {
public:
    explicit Condiviso(T valore) : m_valore(std::move(valore)) {}

    /// Wakes nobody: for reading, and for changes that no thread waits for.
    auto Usa(const auto& funzione)
    {
        const std::lock_guard guardia(m_serratura);
        return funzione(m_valore);
    }

    /// Wakes those who wait for a change.
    auto Modifica(const auto& funzione)
    {
        const std::lock_guard guardia(m_serratura);
        ++m_revisione;
        m_cambiato.notify_all();
        return funzione(m_valore);
    }

    /// Waits for a change after the revision `vista`, which it brings up to date, for the time-out or for the stop.
    void AttendiModifica(std::uint64_t& vista, Tick massimo, const std::stop_token& arresto)
    {
        std::unique_lock guardia(m_serratura);
        m_cambiato.wait_for(guardia, arresto, massimo, [&] { return m_revisione != vista; });
        vista = m_revisione;
    }

private:
    std::mutex m_serratura;
    std::condition_variable_any m_cambiato;
    std::uint64_t m_revisione = 1;
    T m_valore;
};

/// Sleeps for that long, or until the stop request.
inline void Pausa(Tick durata, const std::stop_token& arresto)
{
    std::mutex serratura;
    std::unique_lock guardia(serratura);
    std::condition_variable_any().wait_for(guardia, arresto, durata, [] { return false; });
}

} // namespace korvine
