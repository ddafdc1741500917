/*
 * Spreads numbered tasks over threads that sleep between rounds. `Esegui` and `SuOgniFilo` both go
 * through `Giro`, which describes the round under the mutex, wakes the helpers, works along as
 * thread 0 and waits until the last helper has left. All rounds share one `Stato`, so they must
 * not overlap, and a task must not start another on its own team.
 */
#include "platform/Squadra.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace korvine {

struct Squadra::Stato {
    std::mutex Mutex;
    std::condition_variable Lavoro; ///< A new round, or the end.
    std::condition_variable Fatto;  ///< A helper has left its round.
    const std::function<void(int, int)>* Compito = nullptr;
    int Compiti = 0;
    bool OgniFilo = false; ///< Each thread runs the task numbered as itself, and no other.
    std::atomic<int> Prossimo = 0;
    unsigned Turno = 0;
    int Occupati = 0;
    bool Fine = false;
    std::exception_ptr Errore;
    std::vector<std::jthread> Aiutanti;

    void Lavora(int filo)
    {
        if (OgniFilo)
            return Svolgi(filo, filo);
        // Relaxed order is enough: the counter only hands out distinct numbers, and the round's
        // data reached the helpers through the mutex.
        for (int numero; (numero = Prossimo.fetch_add(1, std::memory_order_relaxed)) < Compiti;)
            Svolgi(numero, filo);
    }

    void Svolgi(int numero, int filo)
    {
        try {
            (*Compito)(numero, filo);
        } catch (...) {
            const std::scoped_lock blocco(Mutex);
            if (!Errore)
                Errore = std::current_exception();
        }
    }

    void Giro(const std::function<void(int, int)>& compito, int compiti, bool ogniFilo);

    void Aiuta(int filo)
    {
        unsigned visto = 0;
        std::unique_lock blocco(Mutex);
        for (;;) {
            // Comparing round numbers lets a helper that was not yet waiting at the wake-up still
            // join, and keeps it from running the same round twice.
            Lavoro.wait(blocco, [&] { return Fine || Turno != visto; });
            if (Fine)
                return;
            visto = Turno;
            blocco.unlock();
            Lavora(filo);
            blocco.lock();
            if (--Occupati == 0)
                Fatto.notify_one();
        }
    }
};

Squadra::Squadra(int fili) : m_stato(std::make_unique<Stato>())
{
    // Helpers count from 1, as 0 is the caller. Zero or a negative `fili` gives no helpers.
    for (int filo = 1; filo < std::max(fili, 1); ++filo)
        m_stato->Aiutanti.emplace_back([this, filo] { m_stato->Aiuta(filo); });
}

Squadra::~Squadra()
{
    {
        const std::scoped_lock blocco(m_stato->Mutex);
        m_stato->Fine = true;
    }
    m_stato->Lavoro.notify_all();
    // Destroying the `jthread`s joins them, while the mutex and the conditions they use still
    // exist.
    m_stato->Aiutanti.clear();
}

int Squadra::Fili() const
{
    return static_cast<int>(m_stato->Aiutanti.size()) + 1;
}

void Squadra::Stato::Giro(const std::function<void(int, int)>& compito, int compiti, bool ogniFilo)
{
    {
        const std::scoped_lock blocco(Mutex);
        Compito = &compito;
        Compiti = compiti;
        OgniFilo = ogniFilo;
        Prossimo = 0;
        Errore = nullptr;
        Occupati = static_cast<int>(Aiutanti.size());
        ++Turno;
    }
    Lavoro.notify_all();
    Lavora(0);
    std::unique_lock blocco(Mutex);
    // Even with no tasks left, a helper may still be inside its round; returning earlier would
    // leave it with a dangling `Compito`.
    Fatto.wait(blocco, [&] { return Occupati == 0; });
    Compito = nullptr;
    if (Errore)
        std::rethrow_exception(std::exchange(Errore, nullptr));
}

void Squadra::Esegui(int compiti, const std::function<void(int numero, int filo)>& compito)
{
    m_stato->Giro(compito, compiti, false);
}

void Squadra::SuOgniFilo(const std::function<void(int filo)>& compito)
{
    m_stato->Giro([&](int, int filo) { compito(filo); }, Fili(), true);
}

void EseguiAPezzi(int quanti, int perPezzo, const std::function<void(int da, int a)>& lavoro)
{
    // Rounds up: 10 numbers by 4 make 13 / 4 = 3 pieces, 0-4, 4-8 and 8-10. `perPezzo` must be
    // positive.
    const int pezzi = (quanti + perPezzo - 1) / perPezzo;
    std::vector<std::exception_ptr> guasti(pezzi);
    Squadra(Squadra::FiliUtili()).Esegui(pezzi, [&](int pezzo, int) {
        try {
            lavoro(pezzo * perPezzo, std::min(quanti, (pezzo + 1) * perPezzo));
        } catch (...) {
            // Each piece writes its own slot, so no lock is needed, and the loop below meets the
            // lowest piece first.
            guasti[pezzo] = std::current_exception();
        }
    });
    for (const std::exception_ptr& guasto : guasti)
        if (guasto)
            std::rethrow_exception(guasto);
}

int Squadra::FiliUtili()
{
    // Beyond this, painting a frame gains less than the threads cost in waking.
    constexpr unsigned Massimo = 8;
    // `hardware_concurrency` may return 0 when it does not know, hence the lower bound.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, Massimo));
}

} // namespace korvine
