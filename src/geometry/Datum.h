// The one coordinate converter: geographic, geocentric, UTM and Gauss-Boaga. Angles are radians, lengths metres.
#pragma once

#include "geometry/Punto.h"

#include <optional>

namespace korvine {

/// Which conversion a `Datum` makes. Each operation ignores the codes of the other three.
enum class SistemaDatum {
    // Datum::GeograficheAPiane
    UTMZonaAutomatica = 0,
    GaussBoaga = 1, ///< longitudes counted from Monte Mario
    GaussBoagaWGS84 = 2,
    UTMInternazionale = 3,
    UTM = 4, ///< 4, 5 and 6 behave alike: `EmisferoSud` alone decides the hemisphere
    UTMSud = 5,
    UTMBis = 6,
    // Datum::GeocentricheAGeografiche
    DaGeocentriche = 100,
    DaGeocentricheInternazionale = 101,
    DaGeocentricheInternazionaleBis = 102,
    // Datum::GeograficheAGeocentriche
    AGeocentriche = 200,
    AGeocentricheInternazionale = 201,
    AGeocentricheInternazionaleBis = 202,
    // Datum::PianeAGeografiche
    DaGaussBoaga = 300, ///< the caller sets `MeridianoCentrale`
    DaUTMInternazionale = 301,
    DaUTM = 302,
};

enum class CodiceEllissoide { Proprio = -1, Predefinito = 0, Internazionale = 1, Bessel = 2, WGS84 = 3, Airy = 4 };

enum class Proiezione { Nessuna = 0, TrasversaMercatore = 4 };

/// Fill the inputs, set `Sistema`, call one operation, read the outputs.
struct Datum {
    SistemaDatum Sistema = SistemaDatum::UTMZonaAutomatica;

    CodiceEllissoide Ellissoide = CodiceEllissoide::Predefinito;
    double SemiasseMaggiore = 0;
    double SemiasseMinore = 0;
    double Schiacciamento = 0;
    double Eccentricita2 = 0;
    double SecondaEccentricita2 = 0;

    Proiezione TipoProiezione = Proiezione::Nessuna;
    double FalsoEst = 0;
    double FalsoNord = 0;
    double FattoreScala = 0;
    double LatitudineOrigine = 0;
    double MeridianoCentrale = 0;
    bool ZonaAutomatica = true; ///< `UTMZonaAutomatica` takes its zone from the next point, then clears this
    int Zona = -1;              ///< UTM: 1 to 60. Gauss-Boaga: 1 is the west zone, any other value the east one
    bool DaProiettare = false;
    double TraslazioneEst = 0; ///< subtracted from the result by `UTMZonaAutomatica`
    double TraslazioneNord = 0;
    int EmisferoSud = 0; ///< 1 south, 0 north, -1 not known yet
    int Ovest = 0;       ///< 1 west of Greenwich, 0 east, -1 not known yet

    double Latitudine = 0;
    double Longitudine = 0;
    double Est = 0;
    double Nord = 0;
    double Quota = 0;
    double X = 0;
    double Y = 0;
    double Z = 0;

    void GeograficheAPiane();
    /// In the southern hemisphere it leaves in `Nord` the distance from the equator.
    void PianeAGeografiche();
    void GeocentricheAGeografiche();
    void GeograficheAGeocentriche();

    /// Fills the five parameters from `Ellissoide`. Implausible ones of the caller's own give International 1924.
    void ImpostaEllissoide();
    /// The transverse Mercator series, with the ellipsoid and projection as they stand.
    void ProiettaTrasversa();
};

struct PosizioneGeografica {
    double Latitudine = 0;
    double Longitudine = 0;
    double Quota = 0;
};

constexpr bool ZonaValida(int zona)
{
    return zona >= 1 && zona <= 60;
}

/// A zone of the WGS84 grid and its hemisphere: the grid of a job.
struct FusoUTM {
    int Zona = -1;
    bool Sud = false;

    bool operator==(const FusoUTM&) const = default;
};

/// A position on the WGS84 grid.
struct PosizioneUTM {
    int Zona = -1;
    Punto3D Punto; ///< east, north and height
    bool Sud = false;
};

/// From 1 to 60, whatever turn the longitude is given in: 180 degrees gives zone 1, -180 zone 60. A negative multiple
/// of 6 degrees gives the zone to its west. A longitude that is no angle at all gives -1.
int ZonaUTMDaLongitudine(double longitudine);
double MeridianoCentraleZona(int zona);

/// A zone below 0 asks for the point's own, and so does a hemisphere not given. The equator counts as southern.
PosizioneUTM GeograficheAUTM(const PosizioneGeografica& posizione, int zona = -1, std::optional<bool> sud = {});
PosizioneUTM GeocentricheAUTM(const Punto3D& geocentriche, int zona = -1);

/// The zone must lie between 1 and 60.
PosizioneGeografica UTMAGeografiche(const PosizioneUTM& posizione);
Punto3D UTMAGeocentriche(const PosizioneUTM& posizione);

} // namespace korvine
