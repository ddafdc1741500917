#include "geometry/Datum.h"

#include "geometry/Angoli.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvine {

namespace {

// Stored Gauss-Boaga coordinates were computed with these rounded constants: more digits would move them.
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

/// The transverse Mercator of an ellipsoid as a series in its third flattening, taken to the sixth power: it keeps
/// to a tenth of a millimetre out to 4000 km from the central meridian, where the older series in the longitude
/// lose centimetres beyond 5 degrees.
struct SerieKruger {
    double Raggio = 0; ///< of the rectifying sphere
    double Eccentricita = 0;
    std::array<double, 6> Alfa{}; ///< conformal to rectifying
    std::array<double, 6> Beta{}; ///< back

    SerieKruger(double a, double f)
    {
        const double n = f / (2 - f);
        const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
        Raggio = a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
        Eccentricita = std::sqrt(f * (2 - f));
        Alfa = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
                13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
                61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
                49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
                34729 * n5 / 80640 - 3418889 * n6 / 1995840,
                212378941 * n6 / 319334400};
        Beta = {n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800,
                n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720,
                17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720,
                4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600,
                4583 * n5 / 161280 - 108847 * n6 / 3991680,
                20648693 * n6 / 638668800};
    }

    /// The tangent of the conformal latitude.
    double TangenteConforme(double tangente) const
    {
        const double sigma = std::sinh(Eccentricita * std::atanh(Eccentricita * tangente / std::hypot(1, tangente)));
        return tangente * std::hypot(1, sigma) - sigma * std::hypot(1, tangente);
    }

    /// Geographic to the unscaled plane, in radii: north in Y, east in X.
    Punto2D Piano(double latitudine, double longitudine) const
    {
        const double tangente = TangenteConforme(std::tan(latitudine));
        const double xi = std::atan2(tangente, std::cos(longitudine));
        const double eta = std::asinh(std::sin(longitudine) / std::hypot(tangente, std::cos(longitudine)));
        Punto2D piano{eta, xi};
        for (std::size_t j = 0; j < Alfa.size(); ++j) {
            const double k = 2.0 * static_cast<double>(j + 1);
            piano.X += Alfa[j] * std::cos(k * xi) * std::sinh(k * eta);
            piano.Y += Alfa[j] * std::sin(k * xi) * std::cosh(k * eta);
        }
        return piano * Raggio;
    }

    /// The inverse of `Piano`: latitude in Y, longitude from the central meridian in X.
    Punto2D Geografiche(Punto2D piano) const
    {
        const double xi = piano.Y / Raggio;
        const double eta = piano.X / Raggio;
        double xiConforme = xi;
        double etaConforme = eta;
        for (std::size_t j = 0; j < Beta.size(); ++j) {
            const double k = 2.0 * static_cast<double>(j + 1);
            xiConforme -= Beta[j] * std::sin(k * xi) * std::cosh(k * eta);
            etaConforme -= Beta[j] * std::cos(k * xi) * std::sinh(k * eta);
        }
        const double conforme = std::sin(xiConforme) / std::hypot(std::sinh(etaConforme), std::cos(xiConforme));
        // Newton's method on the conformal latitude: two or three steps reach the last bit.
        const double e2 = Eccentricita * Eccentricita;
        double tangente = conforme;
        for (int passo = 0; passo < 8; ++passo) {
            const double stima = TangenteConforme(tangente);
            const double correzione = (conforme - stima) / std::hypot(1, stima) * (1 + (1 - e2) * tangente * tangente) /
                                      ((1 - e2) * std::hypot(1, tangente));
            tangente += correzione;
            if (!(std::abs(correzione) > 1e-14 * std::max(1.0, std::abs(tangente))))
                break;
        }
        return {std::atan2(std::sinh(etaConforme), std::cos(xiConforme)), std::atan(tangente)};
    }
};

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

/// UTM on the datum's ellipsoid, whatever side of the equator the northing reaches.
void InvertiUTM(Datum& datum)
{
    datum.ImpostaEllissoide();
    const SerieKruger serie(datum.SemiasseMaggiore, datum.Schiacciamento);
    const Punto2D geografiche = serie.Geografiche(Punto2D{datum.Est - FalsoEstUTM, datum.Nord} / ScalaUTM);
    datum.Latitudine = geografiche.Y;
    datum.Longitudine = LongitudineCentrata(datum.MeridianoCentrale + geografiche.X);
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
    const SerieKruger serie(SemiasseMaggiore, Schiacciamento);
    const Punto2D piano = serie.Piano(Latitudine, LongitudineCentrata(Longitudine - MeridianoCentrale));
    const double origine = serie.Piano(LatitudineOrigine, 0).Y;
    Est = FalsoEst + FattoreScala * piano.X;
    Nord = FalsoNord + FattoreScala * (piano.Y - origine);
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
    Ellissoide = Sistema == SistemaDatum::DaUTM ? CodiceEllissoide::WGS84 : CodiceEllissoide::Internazionale;
    InvertiUTM(*this);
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
    // With pi to ten decimals the meridians of zones 1 and 60 lay 2.6 mm east or west of where PROJ puts them.
    return ((zona - 31.0) * 6 + 3) * Grado;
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
