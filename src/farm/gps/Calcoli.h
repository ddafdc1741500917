// The work of the calculation thread: it obeys the buttons and records points into the job.
#pragma once

#include "farm/gps/Lavoratore.h"
#include "farm/gps/StatoSezione.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {

/// What the GPS section stores in the job's setting: its points are UTM and it made them.
inline constexpr const char* TipoCoordinateGPS = "UTM";
inline constexpr const char* TipoImportGPS = "GPS";

/// A point that is due, with the grid that its fix was projected into.
struct PuntoGPS {
    NuovoPunto Punto;
    qint64 Numero = 0; ///< What the name says.
    FusoUTM Fuso;
};

class TCalcoli {
public:
    /// Stores into the job that is current now, and into no other.
    explicit TCalcoli(SezioneCondivisa& sezione);

    /// Waits for something to do, and does it.
    void Turno(const Lavoratore::Mandato& mandato);
    /// Obeys the buttons that were pressed, then records a point if one is due: with the point, the changes that go to
    /// the job, and what the section shows of it, wait for the leave of `mandato`.
    void Elabora(Tick ora, const Lavoratore::Mandato& mandato = {});

private:
    void Registra(Tick ora);
    /// When the mode wants its next point; nothing while recording is off.
    std::optional<Tick> Scadenza(ModoRegistrazione modalita) const;
    std::optional<PuntoGPS> PuntoDaRegistrare(const StatoSezione& stato, Tick ora) const;
    /// False when the job has a point there already. The point goes in one change with the job's grid and its kind,
    /// where those are not yet the point's: a kill never leaves a point in a job that names another zone. A name that
    /// the table took meanwhile, from a thread of an earlier section, gives way to the next free number.
    Risultato<bool> AggiungiPuntoGPS(PuntoGPS& punto);

    SezioneCondivisa& m_sezione;
    /// The points table of the job, since a thread that hangs past the end of its section may wake in another.
    const QString m_tabellaPunti;
    std::uint64_t m_revisione = 0;
    Tick m_ultimaRegistrazione = Mai; ///< Of a timed mode.
    std::optional<LottoPunti> m_lotto;
    std::optional<FusoUTM> m_fusoRegistrato; ///< The grid that the job's setting was last seen to hold.
};

} // namespace korvine
