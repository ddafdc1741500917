// Everything that is known about the receiver and its fix.
#pragma once

#include "farm/gps/ImpostazioniGPS.h"
#include "farm/gps/Tempo.h"
#include "geometry/Datum.h"

#include <vector>

namespace korvine {

struct TStatoGPS {
    QString OraFix;  ///< UTC, as received: "120000.00".
    QString DataFix; ///< "20241231"
    QString OraInizio;
    double Latitudine = 0; ///< Degrees, south and west negative.
    double Longitudine = 0;
    Punto3D Posizione; ///< Of the antenna, in UTM.
    /// The fix before this one, and the one from which the direction is measured.
    std::optional<Punto2D> Precedente, Riferimento;
    std::optional<double> Direzione; ///< Of travel: radians, counter-clockwise from east.
    std::optional<double> Velocita;  ///< km/h
    QString CorrezioneIono, FiltroAvanzato, FiltroPassToPass;
    int Latenza = -1; ///< The age of the corrections in seconds; -1 for none.
    /// The first fix chooses zone and hemisphere for good.
    Datum DatumGPS{.Sistema = SistemaDatum::UTM, .EmisferoSud = -1, .Ovest = -1};
    std::optional<bool> SudDelLavoro; ///< The hemisphere of a job that has points: it holds over that of the fix.
    /// The last position lay beyond the far border of a zone beside the grid's, or outside the UTM grid: no fix.
    bool OltreIlFuso = false;

    bool Localizzato() const { return DatumGPS.EmisferoSud != -1; }
};

/// A receiver may send other codes too.
enum class QualitaFix : std::uint8_t { Nessuna = 0, Fix = 1, DGPS = 2, RTKFixed = 4, RTKFloat = 5, SBAS = 9 };

/// Whether the receiver measured the position: one that it estimated, was given or simulated is no fix, and neither
/// chooses the grid nor is recorded.
constexpr bool QualitaMisurata(QualitaFix qualita)
{
    using enum QualitaFix;
    return qualita == Fix || qualita == DGPS || qualita == RTKFixed || qualita == RTKFloat || qualita == SBAS;
}

/// What a receiver's DOP above 30 is taken as.
inline constexpr double DOPSconosciuto = 26;

/// A value that no sentence gave is none.
struct TPrecisione {
    int ModoFix = 0; ///< 2 or 3 dimensions; 0 without a fix.
    std::optional<double> PDOP, HDOP, VDOP;
    std::optional<double> RmsLat, RmsLon, RmsQuota, RmsNav; ///< Standard deviations in metres.
    QualitaFix Qualita = QualitaFix::Nessuna;

    bool FixValido() const { return QualitaMisurata(Qualita); }
    std::optional<double> RmsOrizzontale() const
    {
        return RmsLat && RmsLon ? std::optional(std::hypot(*RmsLat, *RmsLon)) : std::nullopt;
    }
};

/// By the talker of the sentences that list its satellites.
enum class Costellazione : std::uint8_t { GPS, GLONASS, Galileo, BeiDou, QZSS, NavIC };

struct SDatiSat {
    Costellazione Sistema = Costellazione::GPS;
    int Numero = 0;
    /// Degrees. Both are none while the receiver has no place in the sky for the satellite.
    std::optional<double> Azimut, Elevazione;
    double RapportoSN = 0; ///< dB-Hz; the strongest of its signals.

    bool HaPosizione() const { return Azimut && Elevazione; }
};

/// The satellites of a cycle of sentences, each once, in the order listed.
using TabellaSatelliti = std::vector<SDatiSat>;

struct TSatelliti {
    /// Known once a cycle of GSV sentences, and a GSA sentence, has told them: a receiver may send neither.
    std::optional<int> Tracciati, Usati;
    TabellaSatelliti Tabella; ///< Of the last complete cycle of sentences.
    std::optional<double> AngoloCutOff;
};

/// The RTK base station, found from the receiver's baseline.
struct TBaseInfo {
    PosizioneUTM Posizione;
    Punto3D VettoreBaseline; ///< Earth-centred, from the base to the antenna.
    QString TestoTempoBaseline;
};

/// What a dual antenna measures. Angles are gon.
struct TNovatelAlign {
    double LunghezzaBaseline = 1;
    std::optional<double> DirezioneAntenne; ///< Clockwise from north.
    double SigmaDirezione = 200;
    double Beccheggio = 0;
    double SigmaBeccheggio = 200;
};

struct IdentitaRicevitore {
    QString NumeroSerie, NomeModello, OpzioniModello, VersioneBoot, VersioneFirmware;
};

struct TStrumento {
    ImpostazioniGPS Impostazioni;
    TStatoGPS Stato;
    TPrecisione Precisione;
    TSatelliti Satelliti;
    std::optional<TBaseInfo> Base;
    TNovatelAlign Allineamento;
    IdentitaRicevitore Identita;
    std::optional<int> FrequenzaHz; ///< As the receiver reports it.
    Tick TickUltimoDato = Mai;      ///< Of the last position sentence, with or without a fix.
    Frequenzimetro Frasi;           ///< Counts those sentences.

    bool DatoRecente(Tick ora) const { return ora - TickUltimoDato < 2s; }
};

/// The antenna in earth-centred coordinates, the one way from the fix to them: none before the fix has chosen a
/// zone, or while its height is unknown, since a vector from there would land as far off as the mark of a missing
/// height is from the ground.
std::optional<Punto3D> AntennaGeocentrica(const TStatoGPS& stato);
/// Follows the direction of travel after a new fix.
void AggiornaDirezioneMoto(TStrumento& strumento);
/// Where the vehicle points, in radians counter-clockwise from east, once that is known.
std::optional<double> AngoloDirezioneGPS(const TStrumento& strumento);
/// The point to record: the antenna, moved sideways by the offset when the direction is known.
Punto3D CalcolaPuntoAntenna(const TStrumento& strumento);

QString TestoQualitaGPS(QualitaFix qualita, bool breve);

} // namespace korvine
