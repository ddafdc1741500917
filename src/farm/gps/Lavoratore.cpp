#include "farm/gps/Lavoratore.h"

#include <QtGlobal>

#include <algorithm>

namespace korvine {
namespace {

constexpr Tick Silenzio = 10s;
/// What a thread asked to end is given before it is left behind.
constexpr Tick Congedo = 1s;
constexpr Tick CongedoFinale = 2s;

} // namespace

Lavoratore::Mandato::Mandato() : m_porta(std::make_shared<std::timed_mutex>()) {}

void Lavoratore::Avvia()
{
    // A store that a thread left behind still holds is waited for by the new thread, not here.
    Ferma(0ms);
    Lancia();
}

void Lavoratore::Lancia()
{
    auto corsa = std::make_shared<Corsa>();
    corsa->Battito = TickAttuale();
    // The thread holds what it uses: neither this object nor its section need outlive it.
    m_thread = std::thread(
        [corsa, misure = m_misure, turno = m_opera(), mandato = Mandato(corsa->Arresto.get_token(), m_porta)] {
            try {
                for (Frequenzimetro turni; mandato.Valido(); turno(mandato)) {
                    corsa->Battito = TickAttuale();
                    turni.Conta(corsa->Battito);
                    misure->TurniAlSecondo = turni.AlSecondo();
                }
            } catch (const std::exception& errore) {
                qWarning("%s", errore.what()); // the heartbeat stops, so the thread will be replaced
            }
            corsa->Finita = true;
        });
    m_corsa = std::move(corsa);
    m_sollecito = Mai;
}

void Lavoratore::Lascia()
{
    m_corsa->Arresto.request_stop();
    if (m_corsa->Finita) {
        m_thread.join();
    } else {
        m_thread.detach();
        m_lasciate.push_back(m_corsa);
    }
    m_corsa.reset();
}

bool Lavoratore::Ferma(Tick attesa)
{
    if (m_corsa) {
        m_corsa->Arresto.request_stop();
        for (const Tick limite = TickAttuale() + CongedoFinale; !m_corsa->Finita && TickAttuale() < limite;)
            std::this_thread::sleep_for(10ms);
        Lascia();
    }
    // Those left behind lost their leave already; one may be inside a store.
    if (!m_porta->try_lock_for(attesa))
        return false;
    m_porta->unlock();
    return true;
}

void Lavoratore::Sorveglia(Tick ora, bool sostituisci)
{
    std::erase_if(m_lasciate, [](const auto& corsa) { return corsa->Finita.load(); });
    if (!m_corsa)
        return;
    // A thread that began no turn in the last full second made none in it, whatever it counted before.
    if (ora - m_corsa->Battito.load() > 2s)
        m_misure->TurniAlSecondo = 0;
    if (!sostituisci)
        return;
    if (!m_corsa->Arresto.stop_requested()) {
        if (ora - m_corsa->Battito.load() <= Silenzio)
            return;
        m_corsa->Arresto.request_stop();
        m_sollecito = ora;
    }
    if (!m_corsa->Finita && (ora - m_sollecito < Congedo || !m_lasciate.empty()))
        return;
    Lascia();
    Lancia();
    ++m_misure->Riavvii;
}

bool Lavoratore::Bloccato() const
{
    return m_corsa && m_corsa->Arresto.stop_requested() && !m_corsa->Finita && !m_lasciate.empty();
}

} // namespace korvine
