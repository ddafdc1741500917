// The work of the calculation thread: it obeys the buttons and records points into the job.
#pragma once

#include "farm/gps/StatoSezione.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {

class TCalcoli {
public:
    explicit TCalcoli(SezioneCondivisa& sezione) : m_sezione(sezione) {}

    /// Waits for something to do, and does it.
    void Turno(const std::stop_token& arresto);
    /// Obeys the buttons that were pressed, then records a point if one is due.
    void Elabora(Tick ora);

private:
    /// When the mode wants its next point; nothing while recording is off.
    std::optional<Tick> Scadenza(ModoRegistrazione modalita) const;
    std::optional<NuovoPunto> PuntoDaRegistrare(const StatoSezione& stato, Tick ora) const;
    /// False when the job has a point there already.
    Risultato<bool> AggiungiPuntoGPS(const NuovoPunto& punto);

    SezioneCondivisa& m_sezione;
    std::uint64_t m_revisione = 0;
    Tick m_ultimaRegistrazione = Mai; ///< Of a timed mode.
    std::optional<LottoPunti> m_lotto;
};

} // namespace korvine
