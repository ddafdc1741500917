// The running GPS section: the shared state and the three threads around it, on the current job.
#pragma once

#include "farm/gps/Calcoli.h"
#include "farm/gps/screen/Disegno.h"
#include "farm/jobs/AttributiLavoro.h"

namespace korvine {

/// Made, run and closed by the user-interface thread.
class SezioneGPS {
public:
    /// Loads the job's points. `impostazioni` name a real port.
    SezioneGPS(const ImpostazioniGPS& impostazioni, CorredoSchermo corredo);

    void Avvia();
    /// The watchdog's tick, once a second.
    void Sorveglia();
    /// Stops the threads, then stores zone and base with the job and marks it as made by GPS, with `ScriviUscitaGPS`.
    void Chiudi(const std::function<Esito()>& poi = {});

    SezioneCondivisa& Stato() { return *m_stato; }
    bool RitiraFotogramma(Fotogramma& fotogramma) { return m_casella->Ritira(fotogramma); }
    /// Whether the drawing thread hangs and cannot be replaced, so that the frame shown is old.
    bool DisegnoBloccato() const { return m_thrDisegno.Bloccato(); }

private:
    /// A thread left behind when it hung keeps these.
    const std::shared_ptr<SezioneCondivisa> m_stato;
    const std::shared_ptr<CasellaFotogrammi> m_casella = std::make_shared<CasellaFotogrammi>();
    const CorredoSchermo m_corredo;
    int m_tickDiGrazia = 20;
    bool m_calcoliBloccati = false;

    // Last, so that they are joined before what they use goes.
    Lavoratore m_thrCalcoli;
    Lavoratore m_thrDisegno;
    std::jthread m_thrLettura;
};

/// What leaving the section stores: the job's zone and base and its mark of GPS, and with them, in the same change,
/// what `poi` stores and then the plan that shows it.
Esito ScriviUscitaGPS(const PosizioneLavoro& posizione, bool localizzato, const std::function<Esito()>& poi);

/// Else the buttons would do nothing without a word.
/// Shows that the calculation does not answer for as long as `bloccati` holds: at once when it begins, and again
/// whenever a message that came meanwhile has run its time. `cambiato` when it began or ended at this tick.
void AvvisaCalcoloBloccato(StatoSezione& stato, bool bloccati, bool cambiato, Tick ora);

/// Asks before GPS points join others in the current job, and before its contours are replaced.
bool ConfermaLavoroGPS();

} // namespace korvine
