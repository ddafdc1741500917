#include "geometry/Datum.h"

#include "geometry/Angoli.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvine {

namespace {

// Stored coordinates were computed with these rounded constants: more digits would move them.
constexpr double PiGrecoArrotondato = 3.141592654;
constexpr double MonteMario = 0.217334216;
constexpr double MeridianoFusoOvest = -0.060254583;
constexpr double MeridianoFusoEst = 0.044465171;

constexpr double ScalaUTM = 0.9996;
constexpr double FalsoEstUTM = 500'000;
constexpr double FalsoNordSud = 10'000'000;
constexpr double Grado = PiGreco / 180;

struct ParametriEllissoide {
    double A, B, F, E2, SecondaE2;
};

constexpr ParametriEllissoide Hayford{6378388.0, 6356911.946, 0.003367003367003367, 0.006722670022, 0.006768170197};

/// In the order of `CodiceEllissoide`.
constexpr std::array<ParametriEllissoide, 5> Ellissoidi{{
    Hayford,
    Hayford,
    {6377397.155, 6356078.963, 0.003342773182174806, 0.006674372232, 0.006719218799},
    {6378137.0, 6356752.314, 0.0033528106654556853, 0.00669437999, 0.006739496742},
    {6377563.396, 6356256.909, 0.00334085069283898, 0.00667054, 0.00671534},
}};

constexpr double Quadrato(double x)
{
    return x * x;
}

/// The same longitude, or the same difference of longitudes, within half a turn of 0: a field across the 180th
/// meridian lies beside the central meridian of zone 60 or 1, not a whole turn away from it.
double LongitudineCentrata(double angolo)
{
    return std::remainder(angolo, AngoloGiro);
}

/// The radius of curvature across the meridian.
double GranNormale(double a, double e2, double latitudine)
{
    return a / std::sqrt(1 - e2 * Quadrato(std::sin(latitudine)));
}

/// The mean length of a radian of meridian, in semi-major axes.
double MeridianoMedio(double e2)
{
    return 1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256;
}

double ArcoMeridiano(double a, double e2, double latitudine)
{
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    return a *
           (MeridianoMedio(e2) * latitudine - (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * latitudine) +
            (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * latitudine) - 35 * e6 / 3072 * std::sin(6 * latitudine));
}

/// The latitude that lies `arco` metres along the meridian from the equator.
double LatitudineDaArco(double a, double e2, double arco)
{
    const double e1 = (1 - std::sqrt(1 - e2)) / (1 + std::sqrt(1 - e2));
    const double mu = arco / (a * MeridianoMedio(e2));
    return mu + (3 * e1 / 2 - 27 * std::pow(e1, 3) / 32) * std::sin(2 * mu) +
           (21 * e1 * e1 / 16 - 55 * std::pow(e1, 4) / 32) * std::sin(4 * mu) +
           151 * std::pow(e1, 3) / 96 * std::sin(6 * mu) + 1097 * std::pow(e1, 4) / 512 * std::sin(8 * mu);
}

double FalsoEstGaussBoaga(int zona)
{
    return zona == 1 ? 1'500'000 : 2'520'000;
}

void ImpostaGriglia(Datum& datum, double falsoEst, double meridiano)
{
    datum.FalsoEst = falsoEst;
    datum.FalsoNord = 0;
    datum.FattoreScala = ScalaUTM;
    datum.LatitudineOrigine = 0;
    datum.MeridianoCentrale = meridiano;
    datum.DaProiettare = true;
}

void ImpostaUTM(Datum& datum, CodiceEllissoide ellissoide)
{
    datum.Ellissoide = ellissoide;
    datum.TipoProiezione = Proiezione::TrasversaMercatore;
    datum.Ovest = LongitudineCentrata(datum.Longitudine) < 0;
    ImpostaGriglia(datum, FalsoEstUTM, MeridianoCentraleZona(datum.Zona));
}

void ImpostaGaussBoaga(Datum& datum, CodiceEllissoide ellissoide, double origineLongitudini)
{
    datum.Ellissoide = ellissoide;
    datum.TipoProiezione = Proiezione::TrasversaMercatore;
    ImpostaGriglia(datum, FalsoEstGaussBoaga(datum.Zona),
                   origineLongitudini + (datum.Zona == 1 ? MeridianoFusoOvest : MeridianoFusoEst));
}

/// The first point fixes the zone; later ones keep it, or whatever projection the caller set.
void ImpostaZonaAutomatica(Datum& datum)
{
    if (datum.ZonaAutomatica) {
        datum.ZonaAutomatica = false;
        datum.Zona = ZonaUTMDaLongitudine(datum.Longitudine);
        ImpostaUTM(datum, CodiceEllissoide::WGS84);
    } else if (datum.TipoProiezione == Proiezione::Nessuna) {
        datum.Zona = 0;
        ImpostaGriglia(datum, 0, 0);
    } else if (datum.TipoProiezione == Proiezione::TrasversaMercatore) {
        datum.DaProiettare = true;
    }
}

/// A closed form whose constants hold International 1924 and the scale 0.9996.
void InvertiInternazionale(Datum& datum)
{
    const double p = datum.Nord / 111092.0821 * Grado;
    const double piede =
        p + (0.1449300705 * std::sin(2 * p) + 0.0002138508 * std::sin(4 * p) + 0.0000004322 * std::sin(6 * p)) * Grado;
    const double v = std::sqrt(1 + 0.0067681702 * Quadrato(std::cos(piede)));
    const double scarto = std::atan(std::sinh((datum.Est - datum.FalsoEst) / 6397376.633) * v / std::cos(piede));
    datum.Latitudine = std::atan(std::tan(piede) * std::cos(v * scarto));
    datum.Longitudine = LongitudineCentrata(datum.MeridianoCentrale + scarto);
}

/// The footpoint-latitude series.
void InvertiWGS84(Datum& datum)
{
    datum.Ellissoide = CodiceEllissoide::WGS84;
    datum.ImpostaEllissoide();
    const double a = datum.SemiasseMaggiore;
    const double e2 = 1 - Quadrato(datum.SemiasseMinore / a);
    const double s2 = e2 / (1 - e2);

    const double piede = LatitudineDaArco(a, e2, datum.Nord / ScalaUTM);
    const double c = s2 * Quadrato(std::cos(piede));
    const double t = Quadrato(std::tan(piede));
    const double normale = GranNormale(a, e2, piede);
    const double raggioMeridiano = normale * (1 - e2) * Quadrato(normale / a);
    const double d = (datum.Est - FalsoEstUTM) / (normale * ScalaUTM);

    const double serieNord = d * d / 2 - (5 + 3 * t + 10 * c - 4 * c * c - 9 * s2) * std::pow(d, 4) / 24 +
                             (61 + 90 * t + 298 * c + 45 * t * t - 252 * s2 - 3 * c * c) * std::pow(d, 6) / 720;
    const double serieEst = d - (1 + 2 * t + c) * std::pow(d, 3) / 6 +
                            (5 - 2 * c + 28 * t - 3 * c * c + 8 * s2 + 24 * t * t) * std::pow(d, 5) / 120;
    datum.Latitudine = piede - normale * std::tan(piede) / raggioMeridiano * serieNord;
    datum.Longitudine = LongitudineCentrata(datum.MeridianoCentrale + serieEst / std::cos(piede));
}

/// Geocentric codes come in threes: WGS84, then two for International 1924. False for a code of another family.
bool ImpostaEllissoideGeocentrico(Datum& datum, SistemaDatum primo)
{
    const int variante = static_cast<int>(datum.Sistema) - static_cast<int>(primo);
    if (variante < 0 || variante > 2)
        return false;
    datum.Ellissoide = variante == 0 ? CodiceEllissoide::WGS84 : CodiceEllissoide::Internazionale;
    datum.ImpostaEllissoide();
    return true;
}

} // namespace

void Datum::ImpostaEllissoide()
{
    const bool plausibile =
        SemiasseMaggiore >= 1000 && std::min({Schiacciamento, Eccentricita2, SecondaEccentricita2}) >= 0.00001;
    if (Ellissoide < CodiceEllissoide::Predefinito && !plausibile)
        Ellissoide = CodiceEllissoide::Predefinito;
    if (Ellissoide < CodiceEllissoide::Predefinito || Ellissoide > CodiceEllissoide::Airy)
        return;

    const ParametriEllissoide& parametri = Ellissoidi[static_cast<std::size_t>(Ellissoide)];
    SemiasseMaggiore = parametri.A;
    SemiasseMinore = parametri.B;
    Schiacciamento = parametri.F;
    Eccentricita2 = parametri.E2;
    SecondaEccentricita2 = parametri.SecondaE2;
}

void Datum::ProiettaTrasversa()
{
    const double s2 = SecondaEccentricita2;
    const double t = Quadrato(std::tan(Latitudine));
    const double c = s2 * Quadrato(std::cos(Latitudine));
    const double a = std::cos(Latitudine) * LongitudineCentrata(Longitudine - MeridianoCentrale);
    const double normale = GranNormale(SemiasseMaggiore, Eccentricita2, Latitudine);
    const double arco = ArcoMeridiano(SemiasseMaggiore, Eccentricita2, Latitudine) -
                        ArcoMeridiano(SemiasseMaggiore, Eccentricita2, LatitudineOrigine);

    const double serieEst =
        a + (1 - t + c) * std::pow(a, 3) / 6 + (5 - 18 * t + t * t + 72 * c - 58 * s2) * std::pow(a, 5) / 120;
    const double serieNord = a * a / 2 + (5 - t + 9 * c + 4 * c * c) * std::pow(a, 4) / 24 +
                             (61 - 58 * t + t * t + 600 * c - 330 * s2) * std::pow(a, 6) / 720;
    Est = FalsoEst + FattoreScala * normale * serieEst;
    Nord = FalsoNord + FattoreScala * (arco + normale * std::tan(Latitudine) * serieNord);
}

void Datum::GeograficheAPiane()
{
    using enum SistemaDatum;
    Punto2D traslazione;
    switch (Sistema) {
    case UTMZonaAutomatica:
        ImpostaZonaAutomatica(*this);
        traslazione = {-TraslazioneEst, -TraslazioneNord};
        break;
    case GaussBoaga: ImpostaGaussBoaga(*this, CodiceEllissoide::Internazionale, 0); break;
    case GaussBoagaWGS84: ImpostaGaussBoaga(*this, CodiceEllissoide::WGS84, MonteMario); break;
    case UTMInternazionale: ImpostaUTM(*this, CodiceEllissoide::Internazionale); break;
    case UTM:
    case UTMSud:
    case UTMBis:
        ImpostaUTM(*this, CodiceEllissoide::WGS84);
        traslazione.Y = EmisferoSud == 1 ? FalsoNordSud : 0;
        break;
    default: return;
    }
    ImpostaEllissoide();
    if (DaProiettare)
        ProiettaTrasversa();
    Est += traslazione.X;
    Nord += traslazione.Y;
}

void Datum::PianeAGeografiche()
{
    if (Sistema == SistemaDatum::DaGaussBoaga) {
        FalsoEst = FalsoEstGaussBoaga(Zona);
        InvertiInternazionale(*this);
        return;
    }
    if (Sistema != SistemaDatum::DaUTMInternazionale && Sistema != SistemaDatum::DaUTM)
        return;

    FalsoEst = FalsoEstUTM;
    MeridianoCentrale = MeridianoCentraleZona(Zona);
    if (Ovest == -1)
        Ovest = Zona <= 30;
    if (EmisferoSud == 1)
        Nord = FalsoNordSud - Nord;
    if (Sistema == SistemaDatum::DaUTM)
        InvertiWGS84(*this);
    else
        InvertiInternazionale(*this);
    if (EmisferoSud == 1)
        Latitudine = -Latitudine;
}

void Datum::GeocentricheAGeografiche()
{
    if (!ImpostaEllissoideGeocentrico(*this, SistemaDatum::DaGeocentriche))
        return;

    // One step from an estimate of the reduced latitude: good to a few millimetres near the ground.
    const double dallAsse = std::hypot(X, Y);
    const Punto2D ridotta = Versore(std::atan2(Z * 1.0026, dallAsse));
    Latitudine = std::atan2(Z + SemiasseMinore * SecondaEccentricita2 * std::pow(ridotta.Y, 3),
                            std::abs(dallAsse - SemiasseMaggiore * Eccentricita2 * std::pow(ridotta.X, 3)));
    Longitudine = dallAsse == 0 ? 0 : std::atan2(Y, X);

    const double normale = GranNormale(SemiasseMaggiore, Eccentricita2, Latitudine);
    const bool polare = std::abs(Latitudine) > 67.5 * Grado;
    Quota =
        polare ? Z / std::sin(Latitudine) + normale * (Eccentricita2 - 1) : dallAsse / std::cos(Latitudine) - normale;
}

void Datum::GeograficheAGeocentriche()
{
    if (!ImpostaEllissoideGeocentrico(*this, SistemaDatum::AGeocentriche))
        return;

    const double normale = GranNormale(SemiasseMaggiore, Eccentricita2, Latitudine);
    const double dallAsse = (normale + Quota) * std::cos(Latitudine);
    X = dallAsse * std::cos(Longitudine);
    Y = dallAsse * std::sin(Longitudine);
    Z = (normale * (1 - Eccentricita2) + Quota) * std::sin(Latitudine);
}

int ZonaUTMDaLongitudine(double longitudine)
{
    if (!(std::abs(longitudine) < 1e9))
        return -1;
    const double centrata = LongitudineCentrata(longitudine);
    const int zona = static_cast<int>(centrata * 180 / PiGreco / 6) + (centrata < 0 ? 30 : 31);
    // The 180th meridian is the border of zones 60 and 1, whichever side it is reached from.
    return (zona + 59) % 60 + 1;
}

double MeridianoCentraleZona(int zona)
{
    return ((zona - 31.0) * 6 + 3) * PiGrecoArrotondato / 180;
}

PosizioneUTM GeograficheAUTM(const PosizioneGeografica& posizione, int zona, std::optional<bool> emisfero)
{
    const bool sud = emisfero.value_or(posizione.Latitudine <= 0);
    Datum datum{.Sistema = SistemaDatum::UTM,
                .Zona = zona < 0 ? ZonaUTMDaLongitudine(posizione.Longitudine) : zona,
                .EmisferoSud = sud,
                .Latitudine = posizione.Latitudine,
                .Longitudine = posizione.Longitudine};
    datum.GeograficheAPiane();
    return {datum.Zona, {datum.Est, datum.Nord, posizione.Quota}, sud};
}

PosizioneUTM GeocentricheAUTM(const Punto3D& geocentriche, int zona)
{
    Datum datum{.Sistema = SistemaDatum::DaGeocentriche, .X = geocentriche.X, .Y = geocentriche.Y, .Z = geocentriche.Z};
    datum.GeocentricheAGeografiche();
    return GeograficheAUTM({datum.Latitudine, datum.Longitudine, datum.Quota}, zona);
}

PosizioneGeografica UTMAGeografiche(const PosizioneUTM& posizione)
{
    Datum datum{.Sistema = SistemaDatum::DaUTM,
                .Zona = posizione.Zona,
                .EmisferoSud = posizione.Sud,
                .Est = posizione.Punto.X,
                .Nord = posizione.Punto.Y};
    datum.PianeAGeografiche();
    return {datum.Latitudine, datum.Longitudine, posizione.Punto.Z};
}

Punto3D UTMAGeocentriche(const PosizioneUTM& posizione)
{
    const auto [latitudine, longitudine, quota] = UTMAGeografiche(posizione);
    Datum datum{
        .Sistema = SistemaDatum::AGeocentriche, .Latitudine = latitudine, .Longitudine = longitudine, .Quota = quota};
    datum.GeograficheAGeocentriche();
    return {datum.X, datum.Y, datum.Z};
}

} // namespace korvine
