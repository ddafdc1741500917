// A thread that repeats one turn of work, and is started again when it hangs.
#pragma once

#include "farm/gps/Tempo.h"

#include <atomic>
#include <functional>
#include <thread>

namespace korvine {

class Lavoratore {
public:
    /// Every wait inside a turn must end on the stop request, and within a few seconds without it.
    using Turno = std::function<void(const std::stop_token&)>;

    explicit Lavoratore(Turno turno) : m_turno(std::move(turno)) {}

    void Avvia();
    /// Waits for the turn in progress.
    void Ferma() { m_thread = {}; }
    /// Asks a thread that began no turn for ten seconds to end, and replaces it once it has. It never waits.
    void Sorveglia(Tick ora);

    // These two serve any thread.
    int TurniAlSecondo() const { return m_turniAlSecondo; }
    int Riavvii() const { return m_riavvii; }

private:
    void Esegui(const std::stop_token& arresto);

    Turno m_turno;
    std::atomic<Tick> m_battito = Mai;
    std::atomic<bool> m_finito = false;
    std::atomic<int> m_turniAlSecondo = 0;
    std::atomic<int> m_riavvii = 0;
    std::jthread m_thread;
};

} // namespace korvine
