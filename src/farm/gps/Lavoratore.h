// A thread that repeats one turn of work, and is replaced when it hangs.
#pragma once

#include "farm/gps/Tempo.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace korvine {

class Lavoratore {
public:
    /// One thread's leave to change what the others see. A thread that was replaced, or asked to stop, has lost it, so
    /// a thread that wakes after it was left behind changes nothing.
    class Mandato {
    public:
        /// A leave of its own, for the work when no worker runs it.
        Mandato();

        /// Every wait inside a turn must end on it, and within a few seconds without it.
        const std::stop_token& Arresto() const { return m_arresto; }
        bool Valido() const { return !m_arresto.stop_requested(); }

        /// Runs `azione` if the thread still has its leave, while no other thread of the worker is inside one, and
        /// says whether it ran. For what stores: a store that the thread began ends before the next thread's begins.
        bool Esegui(const std::function<void()>& azione) const
        {
            const std::lock_guard guardia(*m_porta);
            if (!Valido())
                return false;
            azione();
            return true;
        }

    private:
        friend class Lavoratore;
        Mandato(std::stop_token arresto, std::shared_ptr<std::timed_mutex> porta)
            : m_arresto(std::move(arresto)), m_porta(std::move(porta))
        {
        }

        std::stop_token m_arresto;
        std::shared_ptr<std::timed_mutex> m_porta;
    };

    using Turno = std::function<void(const Mandato&)>;
    /// Makes the work of one thread. A turn holds what it uses, so that a thread left behind outlives none of it and
    /// shares nothing with the thread that took its place.
    using Opera = std::function<Turno()>;

    /// What the status line shows; any thread may read it.
    struct Misure {
        std::atomic<int> TurniAlSecondo = 0;
        std::atomic<int> Riavvii = 0;
    };

    /// The threads of every worker that shares `porta` store one at a time.
    explicit Lavoratore(Opera opera, std::shared_ptr<std::timed_mutex> porta = std::make_shared<std::timed_mutex>())
        : m_opera(std::move(opera)), m_porta(std::move(porta))
    {
    }
    /// Waits for no store: a thread left behind holds what it uses.
    ~Lavoratore() { Ferma(0ms); }
    Lavoratore(const Lavoratore&) = delete;
    Lavoratore& operator=(const Lavoratore&) = delete;

    void Avvia();
    /// Asks every thread to end and waits a short while for the one in use; one that does not end is left behind.
    /// Then waits up to `attesa` for a store that a thread began: false when one has not ended, and may still write.
    bool Ferma(Tick attesa = 20s);
    /// Asks a thread that began no turn for ten seconds to end, and replaces it at a later tick: at once if it has
    /// ended, else by leaving it behind. It never waits, and leaves no second thread behind while the first runs.
    /// Without `sostituisci` it only keeps the count of turns true, and a thread that hangs goes on hanging.
    void Sorveglia(Tick ora, bool sostituisci = true);
    /// Whether the thread stopped answering and cannot be replaced yet, since one left behind before still runs.
    bool Bloccato() const;

    std::shared_ptr<const Misure> Misura() const { return m_misure; }
    int TurniAlSecondo() const { return m_misure->TurniAlSecondo; }
    int Riavvii() const { return m_misure->Riavvii; }

private:
    struct Corsa {
        std::stop_source Arresto;
        std::atomic<Tick> Battito = Mai;
        std::atomic<bool> Finita = false;
    };

    void Lancia();
    void Lascia();

    Opera m_opera;
    std::shared_ptr<Misure> m_misure = std::make_shared<Misure>();
    std::shared_ptr<std::timed_mutex> m_porta;
    std::shared_ptr<Corsa> m_corsa;
    std::thread m_thread;
    Tick m_sollecito = Mai; ///< When the thread in use was asked to end for its silence.
    std::vector<std::shared_ptr<const Corsa>> m_lasciate;
};

} // namespace korvine
