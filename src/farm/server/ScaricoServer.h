// The download thread of the telecontrol window: it keeps the local copies of a machine's files fresh, fetches the
// settings once a login and sends them after each change.
#pragma once

#include "farm/gps/Condiviso.h"
#include "farm/server/Telecontrollo.h"

#include <atomic>
#include <thread>

namespace korvine {

struct ParametriScarico {
    ProfiloServer Server;
    TScreenShotServer Layout;
    /// The user's folder on the server, with a final slash.
    QString CartellaUtente;
    /// Where the local copies go, with a final slash.
    QString CartellaLocale;
};

/// One cycle, on a connection of its own: gives the log line, "10:00:00: Image; Info; ... Fine: 10:00:01". Once
/// `arresto` is asked, no further file is fetched, so that a closing window waits at most for the transfer in course
/// and the send of a change.
QString ScaricaDatiServer(const ParametriScarico& parametri, Condiviso<StatoScarico>& stato,
                          const std::stop_token& arresto = {});

/// Runs a cycle, then pauses for the period or until the window makes a send ready, until it is destroyed; the
/// destructor cuts the pause short and waits for the cycle in course. The state must outlive it.
class CThrServer {
public:
    CThrServer(ParametriScarico parametri, Condiviso<StatoScarico>& stato);
    ~CThrServer();

    /// Asks the thread to end after the cycle in course, if any; it starts no other.
    void Ferma() { m_filo.request_stop(); }
    bool Finito() const { return m_finito; }

    /// The pause when info.json gives no positive period.
    static constexpr Tick PausaPredefinita{100000};

private:
    void Execute(const std::stop_token& arresto);
    /// The pause, cut short by a send made ready after the cycle, which saw `pronti` of them.
    void AttendiCiclo(Tick pausa, int pronti, const std::stop_token& arresto);

    ParametriScarico m_parametri;
    Condiviso<StatoScarico>& m_stato;
    std::atomic<bool> m_finito = false;
    std::jthread m_filo;
};

} // namespace korvine
