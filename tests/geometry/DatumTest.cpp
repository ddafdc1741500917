/*
 * Checks conversions between geographic, plane and geocentric coordinates, mostly against pyproj.
 * Python scripts print one case per line, and the tests read them, convert forward and compare,
 * then convert back and compare with the starting position. Other tests use fixed numbers for zone
 * borders, the automatic zone, the antimeridian and the choice of ellipsoid. Angles are in degrees
 * in the cases and in radians in the code under test.
 */
#include "geometry/Datum.h"

#include "geometry/Angoli.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvine {

namespace {

constexpr double Grado = PiGreco / 180;

/// Metres on the ground between the datum's position and one in degrees.
double Scarto(const Datum& datum, double latitudine, double longitudine)
{
    // A degree of longitude shrinks with the cosine of the latitude, while one of latitude is
    // about 111.7 km throughout. The difference in longitude is not wrapped, so away from the
    // poles a result one full turn off counts as a huge distance.
    return 6.4e6 * std::hypot(datum.Latitudine - latitudine * Grado,
                              (datum.Longitudine - longitudine * Grado) * std::cos(latitudine * Grado));
}

} // namespace

TEST(Datum, GridsAgreeWithPyproj)
{
    std::istringstream casi(EseguiPython(R"(
import pyproj, random
random.seed(1)
def cases(forward, inverse, limit, zone, meridian, width, south, north, origin=0, **grid):
    proj = pyproj.Proj(proj='tmerc', lon_0=meridian, k=0.9996, **grid)
    for _ in range(10):
        lat, lon = random.uniform(south, north), meridian + random.uniform(-width, width)
        print(forward, inverse, limit, zone, lat, lon - origin, *proj(lon, lat))
for zone in range(1, 61):
    meridian = zone * 6 - 183
    cases(3, 301, 0.02, zone, meridian, 3, 0, 84, ellps='intl', x_0=5e5)
    cases(4, 302, 0.005, zone, meridian, 3, 0, 84, ellps='WGS84', x_0=5e5)
    cases(5 + zone % 2, 302, 0.005, zone, meridian, 3, -80, 0, ellps='WGS84', x_0=5e5, y_0=1e7)
for zone, meridian, east in (1, 9, 1500000), (2, 15, 2520000):
    cases(1, 300, 0.04, zone, meridian, 3.5, 36, 47, 12 + 27 / 60 + 8.4 / 3600, ellps='intl', x_0=east)
    cases(2, 0, 0, zone, meridian, 3.5, 36, 47, ellps='WGS84', x_0=east)
)")
                                .toStdString());

    int diretto, inverso, zona, letti = 0;
    double limite, lat, lon, est, nord;
    // Each line holds the forward code, the inverse code, the limit for the way back in metres,
    // the zone, the position and pyproj's plane coordinates. For code 1 the longitude is counted
    // from 12°27'8.4" E, not from Greenwich.
    for (; casi >> diretto >> inverso >> limite >> zona >> lat >> lon >> est >> nord; ++letti) {
        SCOPED_TRACE(testing::Message() << "code " << diretto << " at " << lat << ", " << lon);
        Datum datum{.Sistema = SistemaDatum(diretto),
                    .Zona = zona,
                    .EmisferoSud = lat < 0,
                    .Latitudine = lat * Grado,
                    .Longitudine = lon * Grado};
        datum.GeograficheAPiane();
        ASSERT_LT(std::hypot(datum.Est - est, datum.Nord - nord), 0.005);
        if (inverso == 0)
            continue;
        // The way back starts from pyproj's coordinates, not from those just computed, so errors
        // in the two directions cannot cancel out. The hemisphere must be given, because a
        // northing alone does not tell it.
        Datum ritorno{.Sistema = SistemaDatum(inverso),
                      .MeridianoCentrale = datum.MeridianoCentrale,
                      .Zona = zona,
                      .EmisferoSud = lat < 0,
                      .Est = est,
                      .Nord = nord};
        ritorno.PianeAGeografiche();
        ASSERT_LT(Scarto(ritorno, lat, lon), limite);
    }
    // Reading stops at the first line that does not parse, so only the count shows that no case
    // was lost: 60 zones by 3 grids by 10 points, plus 2 by 2 by 10.
    EXPECT_EQ(letti, 1840);
}

TEST(Datum, GeocentricCoordinatesAgreeWithPyprojAllRoundTheGlobe)
{
    std::istringstream casi(EseguiPython(R"(
import pyproj
for variant, ellipsoid in enumerate(['WGS84', 'intl', 'intl']):
    cart = pyproj.Transformer.from_pipeline('+proj=cart +ellps=' + ellipsoid)
    for lat in range(-90, 91, 5):
        for lon, height in (-170, 0), (-90, 3000), (10, 100), (120, 3000):
            print(variant, lat, lon, height, *cart.transform(lon, lat, height))
)")
                                .toStdString());

    int variante, letti = 0;
    double lat, lon, quota, x, y, z;
    for (; casi >> variante >> lat >> lon >> quota >> x >> y >> z; ++letti) {
        SCOPED_TRACE(testing::Message() << lat << ", " << lon);
        Datum datum{.Sistema = SistemaDatum(200 + variante),
                    .Latitudine = lat * Grado,
                    .Longitudine = lon * Grado,
                    .Quota = quota};
        datum.GeograficheAGeocentriche();
        ASSERT_LT(std::hypot(datum.X - x, datum.Y - y, datum.Z - z), 0.001);
        Datum ritorno{.Sistema = SistemaDatum(100 + variante), .X = x, .Y = y, .Z = z};
        ritorno.GeocentricheAGeografiche();
        // At the poles the longitude is undetermined. The cosine in Scarto is almost zero there,
        // so whatever longitude comes back does not fail the check.
        ASSERT_LT(Scarto(ritorno, lat, lon), 0.01);
        ASSERT_NEAR(ritorno.Quota, quota, 0.01);
    }
    EXPECT_EQ(letti, 444);
}

TEST(Datum, KnownPointsSurviveTheRoundTripThroughGeocentric)
{
    const struct {
        double Latitudine, Longitudine;
        int Zona;
        Punto2D Piane;
    } casi[] = {{45, 9, 32, {500000, 4982950.400}},
                {40, -3.7, 30, {440247.949, 4427991.846}},
                {-33.9, 18.4, 34, {259583.221, 6245888.045}}};
    for (const auto& caso : casi) {
        const PosizioneUTM utm = GeograficheAUTM({caso.Latitudine * Grado, caso.Longitudine * Grado, 100});
        EXPECT_EQ(utm.Zona, caso.Zona);
        EXPECT_LT(CalcolaDistanza(utm.Punto.XY(), caso.Piane), 0.001);
        // The zone is not passed on here, so it has to be found again from the geocentric
        // position.
        const PosizioneUTM ritorno = GeocentricheAUTM(UTMAGeocentriche(utm));
        EXPECT_LT(CalcolaDistanza(ritorno.Punto.XY(), caso.Piane), 0.01);
        EXPECT_NEAR(ritorno.Punto.Z, 100, 0.01);
    }
    // The equator counts as south when no hemisphere is given, so its northing is 1e7 and not 0.
    EXPECT_EQ(GeograficheAUTM({0, 9 * Grado}).Punto.Y, 1e7);
    // 15 degrees is the axis of zone 33, but a zone that the caller asks for wins.
    EXPECT_EQ(GeograficheAUTM({45 * Grado, 15 * Grado}, 32).Zona, 32);
}

TEST(Datum, ZoneBordersAndTheAutomaticZone)
{
    // On a border, 0, 12 and 180 go to the zone on the east, -6 and -180 to the one on the west.
    // Values beyond half a turn are wrapped first: 200 is -160, in zone 4. NAN gives -1.
    for (const auto& [gradi, zona] :
         {std::pair{-6., 29}, {0, 31}, {12, 33}, {179.9, 60}, {180, 1}, {-180, 60}, {200, 4}, {-190, 59}, {NAN, -1}})
        EXPECT_EQ(ZonaUTMDaLongitudine(gradi / 180 * PiGreco), zona);

    Datum datum{.TraslazioneEst = 400000, .Latitudine = 45 * Grado, .Longitudine = 9 * Grado};
    datum.GeograficheAPiane();
    EXPECT_NEAR(datum.Est, 100000, 0.001);
    // This longitude belongs to zone 33, but the first conversion settled on zone 32 and the same
    // object keeps it. The easting therefore goes on growing from the axis at 9 degrees.
    datum.Longitudine = 15.5 * Grado;
    datum.GeograficheAPiane();
    EXPECT_EQ(datum.Zona, 32);
    EXPECT_GT(datum.Est, 600000);
}

TEST(Datum, AcrossTheAntimeridianBothNeighbouringZonesAgreeWithPyproj)
{
    // Vanua Levu lies across 180 degrees, south of the equator: its fields are in zone 60 and zone 1 at once.
    std::istringstream casi(EseguiPython(R"(
import pyproj
for zone, meridian in (60, 177), (1, -177):
    proj = pyproj.Proj(proj='utm', zone=zone, south=True, ellps='WGS84')
    for lat in -16.8, -16.1:
        for lon in 179.2, 179.9985, -179.9985, -179.4:
            print(zone, lat, lon, *proj(lon, lat))
)")
                                .toStdString());
    int zona, letti = 0;
    double lat, lon, est, nord;
    for (; casi >> zona >> lat >> lon >> est >> nord; ++letti) {
        SCOPED_TRACE(testing::Message() << "zone " << zona << " at " << lat << ", " << lon);
        // Zone 1 has its axis at -177, so 179.2 must be taken as 3.8 degrees west of it, not 356.2
        // east.
        const PosizioneUTM piane = GeograficheAUTM({lat * Grado, lon * Grado}, zona, true);
        ASSERT_LT(std::hypot(piane.Punto.X - est, piane.Punto.Y - nord), 0.005);
        const PosizioneGeografica ritorno = UTMAGeografiche(piane);
        // Back in the turn that it came from, never 360 degrees away.
        ASSERT_NEAR(ritorno.Longitudine / Grado, lon, 1e-7);
        ASSERT_NEAR(ritorno.Latitudine / Grado, lat, 1e-7);
    }
    EXPECT_EQ(letti, 16);
}

TEST(Datum, ZonesBesideTheAntimeridianReachAcrossIt)
{
    // Fiji: 179.9° W in zone 60 and 179.9° E in zone 1, as pyproj puts them, and back as they went.
    for (const auto& [zona, longitudine, est] : {std::tuple{60, -179.9, 828673.37}, {1, 179.9, 171326.63}}) {
        // The two points mirror each other, each 3.1 degrees from its zone's axis, so both
        // eastings lie 328673.37 from 500000, one above and one below.
        Datum datum{.Sistema = SistemaDatum::UTM,
                    .Zona = zona,
                    .EmisferoSud = 1,
                    .Latitudine = -17.8 * Grado,
                    .Longitudine = longitudine * Grado};
        datum.GeograficheAPiane();
        EXPECT_NEAR(datum.Est, est, 0.1) << zona;
        const PosizioneGeografica tornata =
            UTMAGeografiche({.Zona = zona, .Punto = {datum.Est, datum.Nord, 0}, .Sud = true});
        EXPECT_NEAR(tornata.Longitudine / Grado, longitudine, 1e-8) << zona;
    }
}

TEST(Datum, FarFromTheCentralMeridianBothWaysWithinAMillimetreOfPyproj)
{
    // Importers take points up to a zone away, 9 degrees from the axis; zone 60 reaches across 180 degrees and, from a
    // southern job, north of the equator.
    std::istringstream casi(EseguiPython(R"(
import pyproj
for zone, south, meridian, lats in (32, False, 9, (-0.3, 0.2, 30, 64, 83.9)), (60, True, 177, (0.3, -0.2, -37, -52, -79.9)):
    proj = pyproj.Proj(proj='utm', zone=zone, south=south, ellps='WGS84')
    for lat in lats:
        for off in -10, -9, -5, -1, 1, 5, 9, 10:
            lon = (meridian + off + 180) % 360 - 180
            print(zone, int(south), lat, lon, *proj(lon, lat))
)")
                                .toStdString());
    int zona, sud, letti = 0;
    double lat, lon, est, nord;
    for (; casi >> zona >> sud >> lat >> lon >> est >> nord; ++letti) {
        SCOPED_TRACE(testing::Message() << "zone " << zona << " at " << lat << ", " << lon);
        // The hemisphere is that of the grid, not of the point: latitude -0.3 in the northern grid
        // has a negative northing, and 0.3 in the southern one exceeds 1e7.
        const PosizioneUTM piane = GeograficheAUTM({lat * Grado, lon * Grado}, zona, sud == 1);
        ASSERT_LT(std::hypot(piane.Punto.X - est, piane.Punto.Y - nord), 0.001);
        Datum ritorno{.Sistema = SistemaDatum::DaUTM, .Zona = zona, .EmisferoSud = sud, .Est = est, .Nord = nord};
        ritorno.PianeAGeografiche();
        ASSERT_LT(Scarto(ritorno, lat, lon), 0.001);
    }
    EXPECT_EQ(letti, 80);
}

TEST(Datum, OwnEllipsoidIsKeptOnlyWhenPlausible)
{
    // A semi-major axis of 6e6 metres is kept, while 500 is replaced by 6378388, that of the
    // International ellipsoid.
    for (const auto& [dato, atteso] : {std::pair{6e6, 6e6}, {500, 6378388}}) {
        Datum datum{.Ellissoide = CodiceEllissoide::Proprio,
                    .SemiasseMaggiore = dato,
                    .Schiacciamento = 0.003,
                    .Eccentricita2 = 0.006,
                    .SecondaEccentricita2 = 0.006};
        datum.ImpostaEllissoide();
        EXPECT_EQ(datum.SemiasseMaggiore, atteso);
    }
}

} // namespace korvine
