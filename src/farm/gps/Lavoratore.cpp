#include "farm/gps/Lavoratore.h"

namespace korvine {

void Lavoratore::Avvia()
{
    Ferma();
    m_battito = TickAttuale();
    m_finito = false;
    m_thread = std::jthread([this](const std::stop_token& arresto) { Esegui(arresto); });
}

void Lavoratore::Sorveglia(Tick ora)
{
    if (ora - m_battito.load() > 10s)
        m_thread.request_stop();
    if (m_finito && m_thread.get_stop_token().stop_requested()) {
        Avvia();
        ++m_riavvii;
    }
}

void Lavoratore::Esegui(const std::stop_token& arresto)
{
    try {
        for (Frequenzimetro turni; !arresto.stop_requested(); m_turno(arresto)) {
            m_battito = TickAttuale();
            turni.Conta(m_battito);
            m_turniAlSecondo = turni.AlSecondo();
        }
    } catch (const std::exception& errore) {
        qWarning("%s", errore.what()); // the heartbeat stops, so the thread will be replaced
    }
    m_finito = true;
}

} // namespace korvine
