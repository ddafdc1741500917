/*
 * Checks the commands meant for the receiver without a port: which ones each model gets, how the
 * queue spaces, merges and bounds them, and how serial ports are listed and recognised. The queue
 * is told the time by its caller, so the tests step through seconds or minutes of it at once.
 */
#include "farm/gps/receiver/ComandiRicevitore.h"

#include "support/Ambiente.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(ComandiRicevitore, EachModelGetsItsOwnSet)
{
    struct Caso {
        ImpostazioniGPS Impostazioni;
        int Quanti;
        // Commands that must stand next to each other in the joined list, so this checks order as
        // well as presence.
        const char* Tratto;
    };
    for (const Caso& caso : std::vector<Caso>{
             {{.Modello = "GA5", .TipoFiltroAvanzato = 0}, 15, "RELATIVE AUTO|ECUTOFF 10|GLOECUTOFF 10|LOG GPGSA"},
             {{.TipoFiltroAvanzato = 7}, 11, "0 NONE|LOG GPGSA"},
             {{.Modello = "GA3"},
              17,
              "SEND COM1 \"ALIGNAUTOMATION ENABLE COM1 230400\"|LOG HEADINGA ONNEW|LOG VERSION"},
             {{.TipoRicevitore = "PUBX"}, 7, "$PUBX,40,RMC,1,1,1,1|$PUBX,40,VTG,1,1,1,1"},
             {{.Modello = "GB1", .UsaGSM = true}, 22, "LOG VERSION|RTKTIMEOUT 60"},
             {{.Modello = "GB2", .VelocitaRadio = "19200", .ConfiguraBase = true},
              33,
              "SEND COM2 \"COM COM2 19200 N 8 1 N OFF\"|RTKTIMEOUT 60"},
             {{.Modello = "GA9"}, 0, ""}}) {
        // An unknown model gets no commands at all; its empty stretch is found in any text, so
        // only the count speaks there.
        const QStringList comandi = ComandiConfigurazione(caso.Impostazioni);
        EXPECT_EQ(comandi.size(), caso.Quanti) << caso.Tratto;
        EXPECT_TRUE(comandi.join('|').contains(caso.Tratto)) << caso.Tratto;
    }
}

TEST(ComandiRicevitore, DelayItemsChangeTheSpacing)
{
    CodaComandi coda;
    coda.Accoda({"A", "SLEEP_PORT#1000", "SLEEP_PORT#300", "B"});
    QStringList inviati;
    // Asking at each millisecond makes the time of sending exact. B leaves at 1603, later than the
    // 1300 that the two delays add up to, as the spacing after A counts too.
    for (Tick ora = 0ms; ora < 3s; ++ora)
        if (const QString comando = coda.Preleva(ora); !comando.isEmpty())
            inviati << Format("%s@%d", comando, ora.count());
    EXPECT_EQ(inviati.join(' '), "A@0 B@1603");
}

TEST(ComandiRicevitore, ACommandWaitingIsNotQueuedAgainAndTheQueueIsBounded)
{
    CodaComandi coda;
    coda.Accoda({"LOG VERSION", "A", "SLEEP_PORT#300", "LOG VERSION"});
    coda.Accoda({"A", "B", "SLEEP_PORT#300", "A"});
    // The A waiting from the first batch gives way to the new batch, which goes to the end whole.
    // Repeats within one batch stay, and so do the delays, whose place gives them their meaning.
    EXPECT_EQ(coda.InAttesa().join(' '), "LOG VERSION SLEEP_PORT#300 LOG VERSION A B SLEEP_PORT#300 A");
    EXPECT_EQ(coda.Preleva(0ms), "LOG VERSION");
    coda.Accoda({"LOG VERSION"});
    EXPECT_EQ(coda.InAttesa().count("LOG VERSION"), 1);

    // All different, so none can replace another and only the bound keeps the queue short.
    for (int i = 0; i < 1000; ++i)
        coda.Accoda({Format("C%d", i)});
    EXPECT_EQ(coda.InAttesa().size(), CodaComandi::MassimoInAttesa);
}

TEST(ComandiRicevitore, TheSatelliteLogsEndAsThePageWasLeft)
{
    // The page opened, closed and opened again, each before the receiver was told the one before.
    CodaComandi coda;
    const auto invia = [&] {
        QStringList inviati;
        // Drains the queue over a minute of pretended time.
        for (Tick ora = 0ms; ora < 60s; ora += 10ms)
            if (const QString comando = coda.Preleva(ora); !comando.isEmpty())
                inviati << comando;
        return inviati;
    };
    RichiediLogInfoGPS(coda);
    SospendiLogSatelliti(coda);
    RichiediLogInfoGPS(coda);
    QStringList inviati = invia();
    // Must stop the test here: asking an empty list for its last element is not allowed.
    ASSERT_FALSE(inviati.filter("GPGSV").isEmpty());
    // Earlier requests may still be sent; the last one decides what the receiver goes on doing.
    EXPECT_EQ(inviati.filter("GPGSV").last(), "LOG GPGSV ONTIME 5") << inviati.join('|').toStdString();
    EXPECT_EQ(inviati.count("LOG VERSION"), 1);

    RichiediLogInfoGPS(coda);
    SospendiLogSatelliti(coda);
    RichiediLogInfoGPS(coda);
    SospendiLogSatelliti(coda);
    inviati = invia();
    EXPECT_EQ(inviati.filter("GPGSV").last(), "UNLOG GPGSV") << inviati.join('|').toStdString();
}

TEST(PorteGPS, AreListedFoundAndNamed)
{
    const std::vector<InfoPortaSeriale> porte{{"ttyS0"}, {"ttyACM0", "Receiver", "U-BLOX AG"}};
    EXPECT_EQ(ElencaPorteSeriali(porte).join('|'), "AUTO|ttyS0: - Serial port|ttyACM0: - GPS");
    EXPECT_EQ(TrovaPortaGPS(porte), "ttyACM0");
    EXPECT_EQ(TrovaPortaGPS({{"ttyS0"}}), "");
    EXPECT_EQ(NomePorta("ttyACM0: - GPS"), "ttyACM0");
    // A path has colons of its own, so the name cannot simply be cut at the first one.
    EXPECT_EQ(NomePorta("/dev/serial/by-path/pci-0000:00:14.0"), "/dev/serial/by-path/pci-0000:00:14.0");
}

} // namespace
} // namespace korvine
