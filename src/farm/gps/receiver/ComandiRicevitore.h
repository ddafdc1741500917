// The commands that set a receiver up, and the queue in which they wait for their turn.
#pragma once

#include "farm/gps/ImpostazioniGPS.h"
#include "farm/gps/Tempo.h"

namespace korvine {

/// A receiver drops commands that come too close together.
class CodaComandi {
public:
    /// Commands beyond this many waiting are dropped: a receiver that keeps answering cannot fill the queue.
    static constexpr qsizetype MassimoInAttesa = 200;

    /// An item such as "SLEEP_PORT#1000" is not sent: it sets the spacing from there on. A command that is waiting
    /// already is not queued twice but moves to its new place, so a repeated reply does not ask twice and the last
    /// request comes last; the list may repeat its own items.
    void Accoda(const QStringList& comandi);
    /// Takes the next item if its time has come. Empty when there is nothing to send now.
    QString Preleva(Tick ora);
    void RipristinaRitardo() { m_ritardoInvio = RitardoNormale; }
    const QStringList& InAttesa() const { return m_comandi; }

private:
    static constexpr Tick RitardoNormale = 300ms;

    QStringList m_comandi;
    Tick m_ritardoInvio = RitardoNormale;
    Tick m_ultimoInvio = Mai;
};

/// What the model is told when the port opens. No set asks for positions: `ComandoPosizioni` does, once the receiver
/// has answered with its version.
QStringList ComandiConfigurazione(const ImpostazioniGPS& impostazioni);
QString ComandoPosizioni();
QString ComandoVelocita(int baud);

/// For the satellite page, as it opens and as it closes.
void RichiediLogInfoGPS(CodaComandi& coda);
void SospendiLogSatelliti(CodaComandi& coda);

} // namespace korvine
