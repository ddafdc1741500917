/*
 * Drives the readers and writers of the alarm file over real files in a test folder, then the
 * colour scale and the data behind the remote views. Values go out through SalvaFileAllarmi, or
 * through CreaFileAllarmi for the settings alone, and come back through CaricaValori. A member
 * that was not read stays unset, and an unset member is left out of a new file. Much rests on
 * exact text, since an existing file is changed in place and limits are written with two decimals.
 * The view test feeds LeggiDatiVista small JSON files and checks the lines and colours that it
 * fills in.
 */
#include "farm/server/FileAllarmi.h"

#include "farm/server/VistaTelecontrollo.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

ValoriAllarmi Completi()
{
    ValoriAllarmi valori{
        .Impostazioni = {.MacchinaAttiva = 1, .OreSostOlio = 500, .OreSostFiltro = 400, .ResetAllarmi = 0}};
    // The numbers suit the two decimals of the file: 100.5 + i and 0.25 * i survive a round trip
    // unchanged and can be compared exactly, while 12.125 lies halfway between two hundredths and
    // shows the rounding.
    for (int i = 0; i < 8; ++i) {
        valori.SoglieTemperatura[i] = {.Minimo = 10 + i, .Massimo = 100.5 + i};
        valori.SoglieCorrente[i] = {.Minimo = 0.25 * i, .Massimo = 12.125};
    }
    return valori;
}

TEST(FileAllarmi, WritesEveryMemberAndReadsItBack)
{
    const CartellaDiProva cartella;
    const QString file = cartella.Percorso("funzioneF.json");
    ASSERT_TRUE(SalvaFileAllarmi(file, Completi()));
    const QStringList righe = *LeggiRighe(file);
    EXPECT_EQ(righe.size(), 38);
    EXPECT_EQ(righe[1], "    \"MacchinaAttiva\" : 1,");
    EXPECT_EQ(righe[5], "    \"MinTemp1\" : 10.00,");
    EXPECT_EQ(righe[8], "    \"MaxAmp1\" : 12.12,"); // halves go to the even neighbour
    EXPECT_EQ(righe[36], "    \"MaxAmp8\" : 12.12");
    const ValoriAllarmi letti = *CaricaValori(file);
    EXPECT_EQ(letti.Impostazioni.OreSostFiltro, 400);
    EXPECT_EQ(letti.SoglieTemperatura[7].Massimo, 107.5);
    EXPECT_EQ(letti.SoglieCorrente[3].Minimo, 0.75);
}

TEST(FileAllarmi, NeverWritesWhatWasNotRead)
{
    // No switch, and a bad oil period: the rest is read all the same, and the two are not made up on saving.
    const QStringList righe{"{", "\"OreSostOlio\" : many,", "\"OreSostFiltro\" : 400,", "\"MaxTemp3\" : 45.5", "}"};
    const ValoriAllarmi valori = LeggiValoriAllarmi(righe);
    EXPECT_FALSE(valori.Impostazioni.MacchinaAttiva);
    EXPECT_FALSE(valori.Impostazioni.OreSostOlio);
    EXPECT_EQ(valori.Impostazioni.OreSostFiltro, 400);
    EXPECT_EQ(valori.SoglieTemperatura[2].Massimo, 45.5);
    EXPECT_EQ(RigheAllarmi(valori),
              QStringList({"{", "    \"OreSostFiltro\" : 400,", "    \"MaxTemp3\" : 45.50", "}"}));
    // The missing minimum is shown as 0, yet it stays unset and out of the saved lines above.
    EXPECT_EQ(TestoBanda("Temperatura", 3, valori.SoglieTemperatura[2]), "Temperatura 3 [0;45.5]");
}

TEST(FileAllarmi, RewriteKeepsTheLimitsAndNeedsTheFile)
{
    const CartellaDiProva cartella;
    const QString file = cartella.Percorso("funzioneF.json");
    // Changing the settings needs a file to change: without one the call fails and must not leave
    // a new file behind.
    EXPECT_FALSE(CreaFileAllarmi(file, {.MacchinaAttiva = 0}));
    EXPECT_FALSE(EsisteFile(file));
    ASSERT_TRUE(SalvaFileAllarmi(file, Completi()));
    ASSERT_TRUE(CreaFileAllarmi(file, {.MacchinaAttiva = 0, .OreSostOlio = 250}));
    const ValoriAllarmi letti = *CaricaValori(file);
    EXPECT_EQ(letti.Impostazioni.MacchinaAttiva, 0);
    EXPECT_EQ(letti.Impostazioni.OreSostOlio, 250);
    // OreSostFiltro was not handed over, so the 400 already in the file stays.
    EXPECT_EQ(letti.Impostazioni.OreSostFiltro, 400);
    EXPECT_EQ(letti.SoglieTemperatura[5].Massimo, 105.5);
    // The first save had already rounded 12.125, so the rewrite can only keep 12.12.
    EXPECT_EQ(letti.SoglieCorrente[7].Massimo, 12.12);
    EXPECT_EQ(LeggiRighe(file)->size(), 38);
}

TEST(FileAllarmi, AChangeLeavesEveryOtherByteOfTheMachinesFileAsItCame)
{
    // Another maker's spacing and line breaks, three decimals, keys the program does not know, a bad period.
    const CartellaDiProva cartella;
    const QByteArray macchina = "{\r\n\t\"MacchinaAttiva\": 1,\r\n\t\"OreSostOlio\": 500,\r\n\t\"Firmware\": "
                                "\"2.1, rev b\",\r\n\t\"OreSostFiltro\": 4e2,\r\n\t\"MinTemp1\": 10.125,\r\n\t"
                                "\"MaxTemp1\": 91.005,\r\n\t\"Soglie\": [1, 2]\r\n}\r\n";
    const QString file = cartella.Scrivi("funzioneF.json", macchina);
    ValoriAllarmi valori = *CaricaValori(file);
    // A limit is read with its third decimal, although a changed one is written with two.
    ASSERT_EQ(valori.SoglieTemperatura[0].Massimo, 91.005);

    // The window hands over every setting that it holds; only the one that differs is written.
    ASSERT_TRUE(CreaFileAllarmi(file, {.MacchinaAttiva = 0, .OreSostOlio = 500, .ResetAllarmi = 0}));
    QByteArray atteso = macchina;
    // An existing key has only its value replaced, so its own spacing stays. A missing key goes in
    // after the last member, which gains a comma; it takes the file's tab and line break but the
    // program's spacing round the colon.
    atteso.replace("\"MacchinaAttiva\": 1", "\"MacchinaAttiva\": 0");
    atteso.replace("\"Soglie\": [1, 2]\r\n", "\"Soglie\": [1, 2],\r\n\t\"ResetAllarmi\" : 0\r\n");
    EXPECT_EQ(cartella.Leggi("funzioneF.json"), atteso);

    // The alarm window's save writes the band that it changed, and leaves the others' digits alone.
    valori = *CaricaValori(file);
    valori.SoglieCorrente[7].Massimo = 12.5;
    ASSERT_TRUE(SalvaFileAllarmi(file, valori));
    atteso.replace("\"ResetAllarmi\" : 0\r\n", "\"ResetAllarmi\" : 0,\r\n\t\"MaxAmp8\" : 12.50\r\n");
    EXPECT_EQ(cartella.Leggi("funzioneF.json"), atteso);
    // Saving what was just read changes no byte, even for 10.125 and 91.005, which two decimals
    // cannot hold.
    ASSERT_TRUE(SalvaFileAllarmi(file, *CaricaValori(file)));
    EXPECT_EQ(cartella.Leggi("funzioneF.json"), atteso);
}

TEST(ColoreScala, RunsFromCyanToRed)
{
    // The range from 10 to 100 is crossed in thirds: cyan to green, green to yellow, yellow to
    // red. For 25 the share is 15 / 90 = 1/6, half of the first third, so blue is 127.5, rounded
    // to 128. Values outside the range take the colour of the nearer end.
    for (const auto& [valore, rosso, verde, blu] : {std::tuple{25.0, 0, 255, 128},
                                                    {40.0, 0, 255, 0},
                                                    {70.0, 255, 255, 0},
                                                    {100.0, 255, 0, 0},
                                                    {150.0, 255, 0, 0},
                                                    {10.0, 0, 255, 255},
                                                    {-5.0, 0, 255, 255}})
        EXPECT_EQ(ColoreScala(10, 100, valore), QColor(rosso, verde, blu)) << valore;
}

TEST(VistaTelecontrollo, MapPageAndHours)
{
    // The map is asked for 8 smaller than the given size both ways: 408 by 250 gives w=400 and
    // h=242.
    EXPECT_EQ(IndirizzoPaginaMappa("http://127.0.0.1:8000/", {408, 250}, 45, 10.5).toString(),
              "http://127.0.0.1:8000/maps/embed?h=242&w=400&cp=45~10.5&lvl=18&typ=s&sty=a&src=SHELL&FORM=MBEDV8");
    const CartellaDiProva cartella;
    cartella.Scrivi("funzioneD.json", "{\n  \"oreOn\" : 12.50,\n  \"oreMese\" : 3\n}\n");
    cartella.Scrivi("position.json", "{\n  \"lat\" : 0.7853981634,\n  \"lon\" : 0.1745329252\n}\n");
    // The empty second place still counts: 70 stays probe 3, and probe 2 gets neither a line nor a
    // colour.
    cartella.Scrivi("extra.json", "{\n  \"temps\" : [25, , 70],\n  \"balle\" : [4]\n}\n");
    DatiVista ore;
    // "oreGiorno" is missing: the refresh ends there, and keeps what it read.
    EXPECT_THROW(LeggiDatiVista(VistaTelecontrollo::VistaOre, cartella.Percorso(), {}, {}, ore), Errore);
    EXPECT_EQ(ore.Righe, QStringList({"Ore acceso: 12.5", "Ore mese: 3"}));
    DatiVista sensori;
    LeggiDatiVista(VistaTelecontrollo::VistaSensori, cartella.Percorso(), {}, {}, sensori);
    EXPECT_EQ(sensori.Righe, QStringList({"Temp 1: 25°C", "Temp 3: 70°C", "Balle : 4"}));
    EXPECT_EQ(sensori.Sonde[0], QColor(0, 255, 128));
    EXPECT_FALSE(sensori.Sonde[1]);
    EXPECT_EQ(sensori.Sonde[2], QColor(255, 255, 0));
}

} // namespace
} // namespace korvine
