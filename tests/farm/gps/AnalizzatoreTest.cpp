/*
 * Feeds NMEA sentences, receiver replies and ASCII logs to a parser and checks the instrument
 * state and command queue it leaves. Bytes go in through Ricevi, whose result is false when
 * something was refused; the tests then read the state, the antenna point derived from it, or the
 * lines of the satellite page. Parser, instrument and queue live for a whole test, so each
 * sentence meets what the earlier ones left and the order of calls matters. The helpers of
 * FrasiDiProva.h compute the checksum or CRC over the text they are given, so a field garbled
 * beforehand still arrives under a valid one.
 */
#include "farm/gps/FrasiDiProva.h"
#include "farm/gps/receiver/AnalizzatoreGPS.h"
#include "farm/gps/screen/TestiGPS.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

#include <random>

namespace korvine {
namespace {

// 45°30' N 9°15' E, quality 4, 100 m high. Its checksum is written out, not computed, so a test
// that uses it does not lean on CalcolaChecksumNMEA.
const std::string Milano = "$GPGGA,120000.00,4530.0000,N,00915.0000,E,4,12,0.8,100.0,M,47.0,M,1.2,0001*40\r\n";

struct Analizzatore : testing::Test {
    // The parser keeps an unfinished line between calls, so the bytes may be a piece of a sentence
    // or several sentences at once.
    bool Ricevi(const std::string& byte) { return m_analizzatore.Elabora(byte, Strumento, Coda, TickAttuale()); }

    TStrumento Strumento;
    // A reference into Strumento: assigning an empty instrument clears what is seen through it,
    // and the fields a test wants preset must be set after that.
    TStatoGPS& Stato = Strumento.Stato;
    CodaComandi Coda;

private:
    AnalizzatoreGPS m_analizzatore;
};

TEST_F(Analizzatore, ProjectsAFixThatArrivesInPiecesAndKeepsItThroughBadSentences)
{
    // One byte per call, with noise ahead of the '$' that must not spoil the sentence behind it.
    for (const char carattere : "\xB5\x62noise" + Milano)
        Ricevi({carattere});
    // Longitude 9.25 gives zone 32, which spans 6° to 12° E. The latency of 1 comes from the age
    // field, 1.2, as a whole number.
    EXPECT_EQ(Stato.DatumGPS.Zona, 32);
    EXPECT_EQ(Stato.Latenza, 1);
    EXPECT_EQ(TestoQualitaGPS(Strumento.Precisione.Qualita, true), "RTK Fixed");

    // One digit of the latitude differs from Milano while the checksum is still 40. The damaged
    // sentence is refused and the earlier fix stays valid.
    EXPECT_FALSE(Ricevi("$GPGGA,120000.00,4531.0000,N,00915.0000,E,4,12,0.8,100.0,M,47.0,M,1.2,0001*40\r\n"));
    EXPECT_TRUE(Strumento.Precisione.FixValido());
    // No position at all, a longitude missing, a latitude that is no number, and 99 degrees of
    // latitude. Each comes with quality 4 and a good checksum, so only the position can take the
    // fix away.
    for (const char* posizione : {",,,", "4530.0,N,,", "x,N,00915.0,E", "9930.0,N,00915.0,E"}) {
        Ricevi(FraseGGA(posizione));
        EXPECT_FALSE(Strumento.Precisione.FixValido()) << posizione;
    }
    // Losing the fix does not clear the position: it is still the one that Milano gave.
    EXPECT_NEAR(Stato.Posizione.X, 519531.699, 0.005);
    EXPECT_NEAR(Stato.Posizione.Y, 5038526.897, 0.005);
}

TEST_F(Analizzatore, OnlyAMeasuredFixChoosesZoneAndHemisphere)
{
    // Quality 0 without and with a position, then quality 6 at 171° E. Had one of them counted,
    // the zone would already be fixed when the measured fix comes.
    Ricevi(FraseGGA(",,,", 0) + FraseGGA("0000.0,N,00000.0,E", 0) + FraseGGA("1000.0,N,17100.0,E", 6));
    EXPECT_FALSE(Strumento.Precisione.FixValido());
    Ricevi(FraseGGA("3354.0000,S,01824.0000,E", 1));
    // 18°24' E lies in zone 34, from 18° to 24° E. The northing below is counted from 10,000,000
    // at the equator, as in the southern grid.
    EXPECT_EQ(Stato.DatumGPS.Zona, 34);
    EXPECT_NEAR(Stato.Posizione.X, 259583.222, 0.005);
    EXPECT_NEAR(Stato.Posizione.Y, 6245888.045, 0.005);
}

TEST_F(Analizzatore, AFixAcrossTheAntimeridianLiesInTheZoneOfTheJob)
{
    // Fiji, 16.8 degrees south: the job's field lies in zone 1 or in zone 60, and the receiver on either side of 180.
    const struct {
        int Zona;
        const char* Posizione;
        // The two eastings mirror each other about the central meridian at 500,000: each lies
        // 319,966.814 m from it, just outside its own zone.
        Punto2D Atteso; ///< pyproj
    } casi[] = {{1, "1648.0000,S,17959.9000,E", {180033.186, 8140145.672}},
                {60, "1648.0000,S,17959.9000,W", {819966.814, 8140145.672}}};
    for (const auto& caso : casi) {
        // Clears the zone and fix of the case before. It must come first, since the fields set
        // next are part of Strumento.
        Strumento = {};
        Stato.DatumGPS.Zona = caso.Zona;
        Stato.SudDelLavoro = true;
        Ricevi(FraseGGA(caso.Posizione));
        EXPECT_TRUE(Strumento.Precisione.FixValido()) << caso.Posizione;
        EXPECT_EQ(Stato.DatumGPS.Zona, caso.Zona);
        EXPECT_LT(CalcolaDistanza(Stato.Posizione.XY(), caso.Atteso), 0.005) << caso.Posizione;
    }
}

TEST_F(Analizzatore, TheOffsetFollowsTheDirectionOfTravelOnceThatIsKnown)
{
    Strumento.Impostazioni.Offset = 1.5;
    // The antenna's shift from the measured position, in the plane only.
    const auto scarto = [&] { return (CalcolaPuntoAntenna(Strumento) - Stato.Posizione).XY(); };
    Ricevi(FixA(0, 0) + FixA(0, 0.6));
    // 0.6 m of movement is too little to tell a direction, so the antenna point stays on the fix.
    EXPECT_EQ(scarto(), Punto2D());
    // At 1.2 m the travel is known to be north. The sentence of quality 0 at latitude and
    // longitude zero must not count as a movement, or the direction would swing towards it.
    Ricevi(FixA(0, 1.2) + FraseGGA("0000.0,N,00000.0,E", 0) + FixA(0, 1.3));
    // Travelling north, a positive offset lies to the right, 1.5 m east. The tolerance of 0.01 m
    // allows the direction an error of about 0.4 degrees.
    EXPECT_LT(CalcolaDistanza(scarto(), {1.5, 0}), 0.01);
    // Six steps of 0.6 m, 3.6 m east in all. Each is as short as the one that told nothing above,
    // so the direction has to come from the way covered over several fixes. Right of east is
    // south.
    for (int passo = 1; passo <= 6; ++passo)
        Ricevi(FixA(0.6 * passo, 1.3));
    EXPECT_LT(CalcolaDistanza(scarto(), {0, -1.5}), 0.01);

    // With this model the offset no longer follows the travel: it waits for a heading from the
    // antennas, and the log that ends before the heading gives none.
    Strumento.Impostazioni.Modello = "GA3";
    Ricevi(FraseLog("HEADINGA,COM1,0;SOL_COMPUTED,NARROW_INT,1.2"));
    EXPECT_EQ(scarto(), Punto2D());
    Ricevi(FraseLog("HEADINGA,COM1,0;SOL_COMPUTED,NARROW_INT,1.2,0.0,0.9,0.0,0.1,0.2,\"0\""));
    // A heading of 0 becomes 300. On a circle of 400 that is west, and 1.5 m to the right of west
    // is north, as the next check finds.
    EXPECT_EQ(Strumento.Allineamento.DirezioneAntenne, 300);
    EXPECT_LT(CalcolaDistanza(scarto(), {0, 1.5}), 0.01);
}

TEST_F(Analizzatore, PublishesTheSatellitesOfEveryConstellationOnceWhenTheirCycleEnds)
{
    // Two sentences of one epoch, one for each constellation, list 8 and 2 satellites, and the
    // counts add up. The PDOP of 99.9 is out of range and is replaced by 26.
    Ricevi(FraseNMEA("GNGSA,A,3,1,2,3,4,5,6,7,8,,,,,99.9,1.0,1.5") +
           FraseNMEA("GNGSA,A,3,65,66,,,,,,,,,,,99.9,1.0,1.5"));
    EXPECT_EQ(Strumento.Satelliti.Usati, 10);
    EXPECT_EQ(Strumento.Precisione.PDOP, 26);

    // GPS 12 comes again for a second signal, without its place in the sky. Galileo and BeiDou number theirs from 1
    // too, and BeiDou and QZSS have two talkers each.
    Ricevi(FraseNMEA("GPGSV,1,1,2,12,40,083,46,300,10,10,10,1") + FraseNMEA("GPGSV,1,1,1,12,,,30,6") +
           FraseNMEA("GLGSV,1,1,1,70,05,200,") + FraseNMEA("GAGSV,1,1,2,12,61,237,31,18,,,32,7") +
           FraseNMEA("GBGSV,1,1,1,12,66,330,23,1") + FraseNMEA("BDGSV,1,1,1,13,23,233,17") +
           FraseNMEA("GQGSV,1,1,1,02,80,010,40,1") + FraseNMEA("QZGSV,1,1,1,03,,,,1") +
           FraseNMEA("GNGSV,1,1,1,05,10,010,40,1"));
    const TabellaSatelliti& tabella = Strumento.Satelliti.Tabella;
    // The rows are gathered apart and shown only once the position sentence that follows has
    // closed the cycle, so a reader does not see half a table.
    EXPECT_TRUE(tabella.empty());
    Ricevi(Milano);
    using enum Costellazione;
    std::vector<std::tuple<Costellazione, int, bool, double>> letti;
    for (const SDatiSat& sat : tabella)
        letti.emplace_back(sat.Sistema, sat.Numero, sat.HaPosizione(), sat.RapportoSN);
    // The outer parentheses keep the macro from splitting the list at its commas. Satellite 5 of
    // the GN talker is missing, since GN does not say which constellation it belongs to. A signal
    // left blank reads as 0.
    EXPECT_EQ(letti, (decltype(letti){{GPS, 12, true, 46},
                                      {GLONASS, 70, true, 0},
                                      {Galileo, 12, true, 31},
                                      {Galileo, 18, false, 32},
                                      {BeiDou, 12, true, 23},
                                      {BeiDou, 13, true, 17},
                                      {QZSS, 2, true, 40},
                                      {QZSS, 3, false, 0}}));
    EXPECT_EQ(tabella[0].Azimut, 83);
    // Fewer than the eight rows: being listed does not by itself make a satellite tracked.
    EXPECT_EQ(Strumento.Satelliti.Tracciati, 6);
}

TEST_F(Analizzatore, ValuesOutOfRangeAreReplacedAndABadChecksumIsRefused)
{
    const std::string fix = "4530.0000,N,00915.0000,E,4,12,0.8,";
    // A time of seven digits is no time of day and becomes "0"; a height of 12000.5 m is beyond
    // the range and becomes the mark for an unknown one. The rest of the sentence is still used.
    Ricevi(FraseNMEA("GPGGA,1000000.00," + fix + "12000.5,M,47.0,M,,"));
    EXPECT_EQ(Stato.OraFix, "0");
    EXPECT_EQ(Stato.Posizione.Z, QuotaMancante);
    Ricevi(FraseNMEA("GPGGA,120000.00," + fix + "250.5,M,47.0,M,,"));
    EXPECT_EQ(Stato.Posizione.Z, 250.5);
    // A blank height replaces the 250.5 of the sentence before; the old value must not stand in
    // for one that was not measured.
    Ricevi(FraseNMEA("GPGGA,120001.00," + fix + ",M,47.0,M,,"));
    EXPECT_EQ(Stato.OraFix, "120001.00");
    EXPECT_EQ(Stato.Posizione.Z, QuotaMancante);
    // The antenna point carries the mark through unchanged. Any arithmetic on it would give a
    // number that looks like a real height.
    EXPECT_EQ(CalcolaPuntoAntenna(Strumento).Z, QuotaMancante);

    // 000000 names no day, so the date is taken from the computer's clock.
    Ricevi(FraseNMEA("GPRMC,1,A,,,,,0,0,000000,,"));
    EXPECT_EQ(Stato.DataFix, QDate::currentDate().toString("yyyyMMdd"));

    // 8 and 5 satellites add up to 13, while the VDOP is that of the later sentence, so the 45 of
    // the first leaves no trace.
    Ricevi(FraseNMEA("GNGSA,A,3,1,2,3,4,5,6,7,8,,,,,1.2,0.8,45") +
           FraseNMEA("GNGSA,A,3,65,66,67,68,69,,,,,,,,1.2,0.8,1"));
    EXPECT_EQ(Strumento.Satelliti.Usati, 13);
    EXPECT_EQ(Strumento.Precisione.VDOP, 1);
    // GPS after GN begins a new epoch, so the count is 3 and not 16. Here the VDOP of 45 stands
    // and is cut to 26.
    Ricevi(FraseNMEA("GPGSA,A,2,1,2,3,,,,,,,,,,1.2,0.8,45"));
    EXPECT_EQ(Strumento.Satelliti.Usati, 3);
    EXPECT_EQ(Strumento.Precisione.ModoFix, 2);
    EXPECT_EQ(Strumento.Precisione.VDOP, 26);
    // A blank VDOP is unknown, which is kept apart from the 26 of a value out of range.
    Ricevi(FraseNMEA("GPGSA,A,2,1,2,3,,,,,,,,,,1.2,0.8,"));
    EXPECT_EQ(Strumento.Precisione.VDOP, std::nullopt);

    // A receiver writes the digits of its checksum in capitals; the same digits in lower case fail.
    const QString primaOra = Stato.OraFix;
    int provate = 0;
    // The checksum changes with the seconds, so some of these twenty sentences have a letter in
    // it. Those with two digits are skipped, as lower case would leave them valid.
    for (int secondo = 10; secondo < 30; ++secondo) {
        const std::string ora = "1200" + std::to_string(secondo) + ".00";
        std::string frase = FraseNMEA("GPGGA," + ora + ',' + fix + "90.0,M,47.0,M,,");
        const std::size_t cifre = frase.find('*') + 1;
        if (!std::isalpha(frase[cifre]) && !std::isalpha(frase[cifre + 1]))
            continue;
        frase[cifre] = char(std::tolower(frase[cifre]));
        frase[cifre + 1] = char(std::tolower(frase[cifre + 1]));
        EXPECT_FALSE(Ricevi(frase)) << frase;
        ++provate;
    }
    // Guards against a loop that skipped every sentence and so checked nothing.
    EXPECT_GT(provate, 0);
    EXPECT_EQ(Stato.OraFix, primaOra);
    std::string sbagliata = FraseNMEA("GPGGA,120040.00," + fix + "90.0,M,47.0,M,,");
    // Flipping the lowest bit turns the digit into its neighbour, '4' into '5' for example, so the
    // checksum is sure to be wrong.
    sbagliata[sbagliata.find('*') + 1] ^= 1;
    EXPECT_FALSE(Ricevi(sbagliata));
    // A sentence without any checksum is refused like one with a wrong one.
    EXPECT_FALSE(Ricevi("$GPGGA,120041.00," + fix + "90.0,M,47.0,M,,\r\n"));
    EXPECT_NE(Stato.OraFix, "120041.00");
}

TEST_F(Analizzatore, EverySatelliteSystemsTalkerIsRead)
{
    // A receiver of one system alone names its sentences after it, and an older one of two systems sends a GSA of
    // each in turn.
    for (const char* talker : {"GL", "GA", "GB", "BD", "GQ", "GN"}) {
        // Without this the values of the talker before would satisfy the checks for a talker that
        // is not read at all.
        Strumento = {};
        Ricevi(FraseNMEA(std::string(talker) + "GGA,120000.00,3354.0000,S,01824.0000,E,2,08,0.9,-12.5,M,31.2,M,,") +
               FraseNMEA(std::string(talker) + "RMC,120000.00,A,3354.0000,S,01824.0000,E,10,0,311226,,") +
               FraseNMEA(std::string(talker) + "GST,120000.00,,,,,0.5,0.4,0.9"));
        EXPECT_EQ(Strumento.Precisione.Qualita, QualitaFix::DGPS) << talker;
        EXPECT_NEAR(Stato.Posizione.X, 259583.222, 0.005) << talker; // pyproj, EPSG:32734
        EXPECT_NEAR(Stato.Posizione.Y, 6245888.045, 0.005) << talker;
        EXPECT_EQ(Stato.Posizione.Z, -12.5) << talker;
        // The speed comes in knots: 10 times 1.852 is 18.52 km/h.
        EXPECT_NEAR(Stato.Velocita.value_or(0), 18.52, 1e-9) << talker;
        // The last three fields of GST are the errors in latitude, longitude and height, so 0.4 is
        // the middle one.
        EXPECT_EQ(Strumento.Precisione.RmsLon, 0.4) << talker;
    }

    // Each sentence lists that many satellites; a talker that comes again, or GPS after GN, begins the next epoch.
    const std::vector<std::pair<std::string, int>> epoche[] = {
        {{"GP", 5}, {"GL", 3}},           {{"GL", 3}, {"GP", 5}, {"GA", 2}}, {{"GP", 5}, {"GP", 4}},
        {{"GN", 6}, {"GN", 4}},           {{"GN", 6}, {"GN", 4}, {"GP", 5}}, {{"GP", 5}, {"GN", 6}},
        {{"GP", 5}, {"GL", 3}, {"GL", 2}}};
    // GP 5 and GL 3 make 8, and GP 5 then GP 4 leaves 4. GN 6 and GN 4 make 10, since GN may
    // repeat within an epoch, but GP 5 after them starts again at 5.
    const int usati[] = {8, 10, 4, 10, 5, 6, 2};
    for (std::size_t i = 0; i < std::size(epoche); ++i) {
        Ricevi(Milano);
        for (const auto& [talker, numero] : epoche[i]) {
            std::string elenco;
            // Always twelve places, blank past the last satellite. With fewer, the three DOP
            // values would slide into the satellite list.
            for (int sat = 1; sat <= 12; ++sat)
                elenco += (sat <= numero ? std::to_string(sat) : "") + ',';
            Ricevi(FraseNMEA(talker + "GSA,A,3," + elenco + "1.2,0.8,1.0"));
        }
        EXPECT_EQ(Strumento.Satelliti.Usati, usati[i]) << i;
    }
}

TEST_F(Analizzatore, OnlyAMeasuredPositionInAHemisphereIsAFix)
{
    Ricevi(Milano);
    const Punto3D vera = Stato.Posizione;
    // A letter lost or garbled, minutes past 59: no position. An estimated, typed or simulated one is no fix either.
    for (const char* guasto :
         {"4530.0010,,00915.0000,E,4", "4530.0010,N,00915.0000,,4", "4530.0010,X,00915.0000,E,4",
          "4530.0010,N,00915.0000,O,4", "4575.0000,N,00915.0000,E,4", "4530.0010,N,18100.0,E,4",
          "4530.0010,N,00915.0000,E,6", "4530.0010,N,00915.0000,E,7", "4530.0010,N,00915.0000,E,8"}) {
        // Restores a valid fix before each bad sentence, so the loss of it is owed to that
        // sentence.
        Ricevi(Milano);
        // The sentence is accepted as undamaged even though it gives no fix: its checksum holds
        // and its numbers can be read.
        EXPECT_TRUE(Ricevi(FraseNMEA(std::string("GPGGA,120001.00,") + guasto + ",12,0.8,100.0,M,47.0,M,,")));
        EXPECT_FALSE(Strumento.Precisione.FixValido()) << guasto;
        // 0.0010 minutes of latitude is about 1.85 m, so the bound holds whether or not the
        // position was taken. A guess at the missing letter or a wrong degree would land
        // kilometres away.
        EXPECT_LT(CalcolaDistanza(Stato.Posizione.XY(), vera.XY()), 2) << guasto;
    }
    // Hemisphere letters in lower case are read as well.
    Ricevi(FraseNMEA("GPGGA,120002.00,4530.0000,n,00915.0000,e,4,12,0.8,100.0,M,47.0,M,,"));
    EXPECT_TRUE(Strumento.Precisione.FixValido());
    EXPECT_EQ(Stato.Posizione, vera);
}

TEST_F(Analizzatore, AFixBeyondTheZonesBesideTheJobsIsNone)
{
    // The job's field lies in zone 32; its far neighbours' borders are 9 degrees either side of 9° E, as for a file.
    Stato.DatumGPS.Zona = 32;
    Stato.SudDelLavoro = false;
    const struct {
        const char* Posizione;
        bool Valido;
    } casi[] = {{"4500.0000,N,01800.0000,E", true},  {"4500.0000,N,00000.0000,E", true},
                {"4500.0000,N,02100.0000,E", false}, {"4500.0000,N,00300.0000,W", false},
                {"8430.0000,N,00900.0000,E", false}, {"4500.0000,N,01200.0000,E", true}};
    for (const auto& caso : casi) {
        Ricevi(FraseGGA(caso.Posizione, 1));
        EXPECT_EQ(Strumento.Precisione.FixValido(), caso.Valido) << caso.Posizione;
        EXPECT_EQ(Stato.OltreIlFuso, !caso.Valido) << caso.Posizione;
        // Neither a fix in a neighbouring zone nor one refused may change the zone of the job.
        EXPECT_EQ(Stato.DatumGPS.Zona, 32) << caso.Posizione;
    }
    // 12° E is projected from the central meridian of zone 32, although zone 33 begins there.
    EXPECT_NEAR(Stato.Posizione.X, 736446.026, 0.005); // pyproj, EPSG:32632
    EXPECT_NEAR(Stato.Posizione.Y, 4987329.505, 0.005);
    // The first sentence sets the mark for being beyond the zones. The second has no position, so
    // nothing can be said to lie beyond them and the mark goes.
    Ricevi(FraseGGA("4500.0000,N,02100.0000,E", 1) + FraseGGA(",,,", 0));
    EXPECT_FALSE(Stato.OltreIlFuso);
}

TEST_F(Analizzatore, TheTailOfALineTooLongForAnySentenceIsNoLine)
{
    // The reply's value is the line after its header. If the long line, or the end of it, counted
    // as a line, the X's would be taken for the filter and ENABLE would come too late.
    Ricevi("<PDPFILTER COM1 0\r\n<     " + std::string(320, 'X') + "\r\n<     ENABLE\r\n");
    EXPECT_EQ(Stato.FiltroAvanzato, "ENABLE");
}

TEST_F(Analizzatore, TheSatellitePageShowsADashForWhatNoSentenceGave)
{
    // Only for the failure messages: the whole page as it stood.
    const auto righe = [&] { return RigheInfoGPS(Strumento).join('\n').toStdString(); };
    for (const char* riga : {"Time: - -", "Lat,Lon GPS: -, -", "E,N GPS: -, - (UTM-)", "Height: - m", "Speed: - Km/h",
                             "VDOP/PDOP: -/-", "RMS lat (m): -", "RMS nav (m): -", "Latency: -", "Receiver SN: -"})
        EXPECT_TRUE(RigheInfoGPS(Strumento).contains(riga)) << riga << '\n' << righe();
    // The zone of the job's points is known before the fix, its hemisphere not.
    Stato.DatumGPS.Zona = 34;
    EXPECT_TRUE(RigheInfoGPS(Strumento).contains("E,N GPS: -, - (UTM34)")) << righe();

    // A fix in two dimensions, and a receiver that knows no error of the height.
    Ricevi(FraseNMEA("GPGGA,120000.00,3354.0000,S,01824.0000,E,1,04,2.1,,M,,M,,") +
           FraseNMEA("GPGSA,A,2,1,2,3,4,,,,,,,,,2.5,2.1,") + FraseNMEA("GPGST,120000.00,,,,,3.5,4.5,"));
    // The RMS nav joins the errors on all three axes, so with the height's unknown it shows a dash
    // and not a figure from the other two.
    for (const char* riga : {"E,N GPS: 259583.222, 6245888.045 (UTM34S)", "Height: - m", "VDOP/PDOP: -/2.500",
                             "RMS lat (m): 3.500", "RMS height (m): -", "RMS nav (m): -"})
        EXPECT_TRUE(RigheInfoGPS(Strumento).contains(riga)) << riga << '\n' << righe();
}

TEST_F(Analizzatore, RepliesAndSentencesFillTheSatellitePage)
{
    // A port prompt stands before the first reply, and a position sentence comes between that
    // reply's lines; neither may cut the reply short. The second RMC names month 13, so the date
    // of the first stays.
    Ricevi("[COM1]<VERSION COM1 0 71.5\r\n<     1\r\n" + FraseGGA("0030.0000,S,00859.9999999,E") +
           "<   GPSCARD \"L12\" \"SN7\" \"BOARD\" \"3.0\" \"2.0\" \"2020/Jan/1\" \"10:00\"\r\n"
           "<PDPFILTER COM1 0\r\n<     ENABLE\r\n<PDPMODE COM1 0\r\n<     RELATIVE DYNAMIC\r\n"
           "<PSRDOP COM1 0\r\n<     1.9 1.7 1.0 1.3 0.8 5.0 10\r\n<CNOUPDATE COM1\r\n<     DEFAULT 20HZ\r\n" +
           FraseNMEA("GPRMC,1,A,,,,,10,0,010224,,") + FraseNMEA("GPRMC,1,A,,,,,10,0,011324,,") +
           FraseNMEA("GPGST,1,,,,,3,4,12"));
    EXPECT_EQ(Coda.InAttesa(), QStringList{"LOG GPGGALONG ONTIME 1.00"});
    const QStringList righe = RigheInfoGPS(Strumento);
    for (const char* riga :
         {"Time: 120000.00 20240201", "Lat,Lon GPS: -0°30'0.0000\", 9°0'0.0000\"", "Speed: 18.520 Km/h",
          "RMS nav (m): 13.000", "Satellite elevation cut-off angle: 5.0 g", "Advanced filter: ENABLE RELATIVE DYNAMIC",
          "GPS frequency: 20 Hz", "Receiver model: BOARD (L12)", "Receiver firmware version: 3.0 - 2020/Jan/1 10:00"})
        EXPECT_TRUE(righe.contains(riga)) << riga << '\n' << righe.join('\n').toStdString();

    Ricevi(FraseNMEA("PMCAG,902,a,b,c,d,e,61"));
    // The model's options are built from the last three fields; the a, b and c before them are not
    // used.
    EXPECT_EQ(Strumento.Identita.OpzioniModello, "d-e-61 Flash,");
}

TEST_F(Analizzatore, APreciseBaselinePlacesTheBase)
{
    Strumento.Impostazioni.Modello = "GB1";
    Ricevi(Milano + FraseNMEA("GPGST,1,,,,,0.01,0.01,0.02"));
    const Punto3D base{519000, 5038000, 90};
    // The vector runs from the base to the rover in earth-centred coordinates, as the log gives
    // it.
    const Punto3D v = UTMAGeocentriche({32, Stato.Posizione}) - UTMAGeocentriche({32, base});
    const auto baseline = [&](const char* tipo, double sigma) {
        Ricevi(FraseLog(Format("BSLNXYZA,COM1;SOL_COMPUTED,%s,%.4f,%.4f,%.4f,%f,%f,%f,\"0\"", tipo, v.X, v.Y, v.Z,
                               sigma, sigma, sigma)
                            .toStdString()));
    };
    // A float solution is refused though its errors are small, and an integer one is refused when
    // they are 0.15 m. Both conditions have to hold before a base is placed.
    baseline("NARROW_FLOAT", 0.01);
    baseline("NARROW_INT", 0.15);
    EXPECT_FALSE(Strumento.Base);
    baseline("NARROW_INT", 0.01);
    ASSERT_TRUE(Strumento.Base);
    EXPECT_LT(CalcolaDistanza(Strumento.Base->Posizione.Punto.XY(), base.XY()), 0.01);
}

TEST_F(Analizzatore, NoBaseIsPlacedFromARoverWhoseHeightIsUnknown)
{
    // The vector from the base is earth-centred: from a rover put at no height, or at the mark of an unknown one, the
    // base would land as far off, and the job keep it.
    Strumento.Impostazioni.Modello = "GB1";
    const Punto3D base{519000, 5038000, 90};
    const std::string rms = FraseNMEA("GPGST,1,,,,,0.01,0.01,0.02");
    const auto baseline = [&](const Punto3D& antenna) {
        const Punto3D v = UTMAGeocentriche({32, antenna}) - UTMAGeocentriche({32, base});
        return FraseLog(
            Format("BSLNXYZA,COM1;SOL_COMPUTED,NARROW_INT,%.4f,%.4f,%.4f,0.01,0.01,0.01,\"0\"", v.X, v.Y, v.Z)
                .toStdString());
    };
    // Height blank, then out of range. The fix itself stays valid in both cases, so validity alone
    // is not enough to place a base.
    for (const char* quota : {"", "12000.5"}) {
        Ricevi(
            FraseNMEA(
                Format("GPGGA,120000.00,4530.0000,N,00915.0000,E,4,12,0.8,%s,M,47.0,M,1.2,0001", quota).toStdString()) +
            rms);
        ASSERT_TRUE(Strumento.Precisione.FixValido()) << quota;
        // The vector is worked out from a height of 100 m and is a good one, so only the unknown
        // height of the rover can be the reason for refusing it.
        Ricevi(baseline(ConQuota(Stato.Posizione.XY(), 100)));
        EXPECT_FALSE(Strumento.Base) << quota;
    }
    // The same kind of log with a known height is accepted, which shows that the refusals above
    // were not due to the log.
    Ricevi(Milano + rms);
    Ricevi(baseline(Stato.Posizione));
    ASSERT_TRUE(Strumento.Base);
    EXPECT_LT(CalcolaDistanza(Strumento.Base->Posizione.Punto.XY(), base.XY()), 0.01);
    EXPECT_NEAR(Strumento.Base->Posizione.Punto.Z, 90, 0.01);
}

TEST_F(Analizzatore, ABaseAcrossTheEquatorLiesInTheHemisphereOfTheRover)
{
    // A replayed log of a southern job: the rover 11 m south of the equator, the base 190 m north of it.
    Strumento.Impostazioni.Modello = "GB1";
    Stato.SudDelLavoro = true;
    Ricevi(FraseGGA("0000.0060,S,00915.0000,E") + FraseNMEA("GPGST,1,,,,,0.01,0.01,0.02"));
    ASSERT_EQ(Stato.DatumGPS.EmisferoSud, 1);
    // In the southern grid the northing runs on past 10,000,000 beyond the equator: 190 m north of
    // it is 10,000,190, not 190. Switching grids would put base and rover ten thousand kilometres
    // apart on paper.
    const Punto3D base{527700.150, 10000190.000, 12};
    const Punto3D v = UTMAGeocentriche({32, Stato.Posizione, true}) - UTMAGeocentriche({32, base, true});
    Ricevi(FraseLog(Format("BSLNXYZA,COM1;SOL_COMPUTED,NARROW_INT,%.4f,%.4f,%.4f,0.01,0.01,0.01,\"0\"", v.X, v.Y, v.Z)
                        .toStdString()));
    ASSERT_TRUE(Strumento.Base);
    EXPECT_TRUE(Strumento.Base->Posizione.Sud);
    EXPECT_LT(CalcolaDistanza(Strumento.Base->Posizione.Punto.XY(), base.XY()), 0.01);
    EXPECT_NEAR(Strumento.Base->Posizione.Punto.Z, 12, 0.01);
}

TEST_F(Analizzatore, ALogWithAWrongCrcOrAGarbledNumberIsPassedOver)
{
    // "123456789" is the usual check of a CRC; the log's figure is the one that zlib's CRC-32 gives with the
    // receiver's start and end.
    EXPECT_EQ(CalcolaCrcLog("123456789"), "2dfd2d88");
    EXPECT_EQ(CalcolaCrcLog("BSLNXYZA,COM1,0,55.0,FINESTEERING,1419,340033.000,00000040,4b9a,2724;SOL_COMPUTED,"
                            "NARROW_INT,0.0000,0.0000,0.0000,0.0100,0.0100,0.0100,\"0\",0,0,0,0,0,0,0,0"),
              "7fe09f11");

    // A 22 S job whose rover stands 11 m south of the equator, its base 166 m north of it. The figures are pyproj's:
    // the rover at (500120.000, 9999989.000, 100) of EPSG:32722, the base at (499870.000, 10000165.795, 12), and the
    // vector between them in EPSG:4978.
    Strumento.Impostazioni.Modello = "GB1";
    Stato.SudDelLavoro = true;
    const std::string rover = FraseGGA("0000.0059712,S,05059.9352954,W") + FraseNMEA("GPGST,1,,,,,0.01,0.01,0.02");
    const std::string testata = "BSLNXYZA,COM1,0,55.0,FINESTEERING,2345,172800.000,00000040,4b9a,2724;SOL_COMPUTED,";
    // Only the first component of the vector varies. The CRC is computed after it is put in, so a
    // garbled or blank one arrives under a valid CRC.
    const auto log = [&](const std::string& x) {
        return FraseLog(testata + "NARROW_INT," + x +
                        ",89.0037,-176.8662,0.0100,0.0100,0.0100,\"0\",12,12,12,12,0,0,0,0");
    };
    std::string crcErrato = log("249.7476");
    // Two digits change places after the CRC was computed. The number still reads well, so the CRC
    // alone gives the damage away.
    crcErrato.replace(crcErrato.find("249.7476"), 8, "249.7467");
    // The cut at 150 characters keeps the vector and its errors but loses the '*' and the CRC.
    for (const std::string& guasto : {log("-87.8?61"), log(""), crcErrato, log("249.7476").substr(0, 150) + "\r\n"}) {
        // The rover's fix and errors are sent again each time, so a missing base is due to the
        // log.
        Ricevi(rover);
        EXPECT_FALSE(Ricevi(guasto)) << guasto;
        EXPECT_FALSE(Strumento.Base) << guasto;
    }

    Ricevi(rover);
    EXPECT_TRUE(Ricevi(log("249.7476")));
    ASSERT_TRUE(Strumento.Base);
    EXPECT_EQ(Strumento.Base->Posizione.Zona, 22);
    EXPECT_TRUE(Strumento.Base->Posizione.Sud);
    EXPECT_NEAR(Strumento.Base->Posizione.Punto.X, 499'870.000, 0.005);
    EXPECT_NEAR(Strumento.Base->Posizione.Punto.Y, 10'000'165.795, 0.005);
    EXPECT_NEAR(Strumento.Base->Posizione.Punto.Z, 12, 0.005);
}

TEST_F(Analizzatore, AWholeLogOfAnotherKindIsPassedOverAsAnUnknownSentenceIs)
{
    // It is no damage, and does not drop what waits behind it; the same log with a wrong CRC is.
    const std::string posizione = FraseLog("BESTPOSA,COM1,0,85.0,FINESTEERING,1984,450849.500,02040008,b1f6,32768;"
                                           "SOL_COMPUTED,SINGLE,51.11637049360,-114.03827102462,1059.7447");
    // True for both together: the unread log and the VTG sentence after it are undamaged.
    EXPECT_TRUE(Ricevi(posizione + FraseNMEA("GPVTG,,T,,M,0.0,N,0.0,K,N")));
    std::string guasto = posizione;
    guasto[guasto.find("51.1")] = '6';
    EXPECT_FALSE(Ricevi(guasto));
}

TEST_F(Analizzatore, ASentenceWithAGarbledNumberIsPassedOverThoughItsChecksumHolds)
{
    Ricevi(Milano);
    const Punto3D vera = Stato.Posizione;
    // A letter O or a question mark stands in one number: height, satellites, time. The latitude
    // is sound and 1.85 m off, so a position that moved would show that part of the sentence had
    // been used.
    for (const char* guasto : {"GPGGA,120001.00,4530.0010,N,00915.0000,E,4,12,0.8,1O0.0,M,47.0,M,1.2,0001",
                               "GPGGA,120001.00,4530.0010,N,00915.0000,E,4,1?,0.8,100.0,M,47.0,M,1.2,0001",
                               "GPGGA,12O001.00,4530.0010,N,00915.0000,E,4,12,0.8,100.0,M,47.0,M,1.2,0001"}) {
        EXPECT_FALSE(Ricevi(FraseNMEA(guasto))) << guasto;
        EXPECT_EQ(Stato.Posizione, vera) << guasto;
    }
    Ricevi(FraseNMEA("GPGST,1,,,,,0.01,0.01,0.02"));
    // The garbled longitude error leaves the 0.01 of the sentence before in place.
    EXPECT_FALSE(Ricevi(FraseNMEA("GPGST,1,,,,,0.01,0.0?,0.02")));
    EXPECT_NEAR(*Strumento.Precisione.RmsLon, 0.01, 1e-9);
    // A blank number is still one that the receiver has not got.
    EXPECT_TRUE(Ricevi(FraseNMEA("GPGGA,120002.00,4530.0010,N,00915.0000,E,4,12,0.8,,M,,M,,")));
    EXPECT_NE(Stato.Posizione, vera);
}

TEST_F(Analizzatore, NoiseAndCutSentencesNeverMoveTheFix)
{
    Ricevi(Milano);
    const Punto3D vera = Stato.Posizione;
    // The fixed seed repeats the same noise in each run, so a failure can be reproduced.
    std::mt19937 caso(1);
    for (int i = 0; i < 5000; ++i) {
        std::string rumore(caso() % 400, 0);
        std::ranges::generate(rumore, [&] { return char(caso()); });
        // The cut always drops at least the final line feed. Should the noise happen to supply it,
        // the finished sentence gives the same position, and the check still holds.
        Ricevi(Milano.substr(0, caso() % Milano.size()) + rumore);
        ASSERT_EQ(Stato.Posizione, vera);
    }
}

} // namespace
} // namespace korvine
